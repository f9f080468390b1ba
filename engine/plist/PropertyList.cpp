/*
 * Turns Apple XML property list text into a PlistValue tree. parse() turns away the binary and old
 * text formats, lets pugixml build a document, then hands the first element inside <plist> to a
 * Reader. Its read() picks a reader by element name, and readDict and readArray call read() again
 * for their children. A failure returns false up through the whole recursion while Reader::error
 * keeps the reason, and the caller's value is filled only once the full tree has been read. load()
 * adds the file access and turns a failure into an empty dict.
 */
#include "engine/plist/PropertyList.h"

#include <pugixml.hpp>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Deeper nesting than this is treated as a broken file rather than risking the stack.
constexpr int kMaxDepth = 256;

// Holds the state of one parse. The error is never cleared here, so each parse needs a fresh
// Reader.
struct Reader {
    std::string error;

    // Keeps the first message only, which is the one nearest the cause. It returns false so that a
    // reader can fail and report in one return statement.
    bool fail(const std::string& message) {
        if (error.empty())
            error = message;
        return false;
    }

    bool read(const pugi::xml_node& node, PlistValue& out, int depth);
    bool readDict(const pugi::xml_node& node, PlistValue& out, int depth);
    bool readArray(const pugi::xml_node& node, PlistValue& out, int depth);
    bool readInteger(const pugi::xml_node& node, PlistValue& out);
    bool readReal(const pugi::xml_node& node, PlistValue& out);
    bool readData(const pugi::xml_node& node, PlistValue& out);
    bool readDate(const pugi::xml_node& node, PlistValue& out);
};

std::string trimmed(const char* text) {
    std::string s(text);
    const char* spaces = " \t\r\n\f\v";
    size_t first = s.find_first_not_of(spaces);
    if (first == std::string::npos)
        return "";
    size_t last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

// Stray text between tags is a node of its own in pugixml; this lets the loops pass over it.
bool isValueElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// Must stay in step with the names read() handles: a kind missing here is silently skipped inside
// dicts and arrays, and one listed only here makes read() fail.
bool isKnownValue(const char* name) {
    static const char* const kinds[] = {"dict", "array", "string", "integer", "real", "true", "false", "data", "date"};
    for (const char* kind : kinds) {
        if (std::strcmp(name, kind) == 0)
            return true;
    }
    return false;
}

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t daysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so a leap day falls at the end of its year. January and
    // February belong to the year before: 1970-01-01 is worked out in 1969.
    year -= month <= 2;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative year is
    // shifted first to round down: year -1 gives era -1 and year 399 of that era.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // March becomes month 0 and February month 11. The -3 wraps as unsigned, but the sum comes out
    // right. 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01 the era is 4 and the
    // day of era 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// Reads `count` digits at text[pos]; false if they are not all digits.
bool readDigits(const std::string& text, size_t pos, size_t count, int& out) {
    if (pos + count > text.size())
        return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SSZ" with the smaller units optional.
bool parseIsoDate(const std::string& text, int64_t& seconds) {
    // Fields the text leaves out keep these values, so "2012-06" means midnight on 1 June 2012.
    int fields[6] = {0, 1, 1, 0, 0, 0};
    const size_t widths[6] = {4, 2, 2, 2, 2, 2};
    const char separators[6] = {0, '-', '-', 'T', ':', ':'};
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            // A missing or different separator only ends the loop. Whatever is left over is caught
            // by the length check below, so "2012-06-01 10:00" stops at the space and is refused.
            if (pos >= text.size() || text[pos] != separators[i])
                break;
            ++pos;
        }
        if (!readDigits(text, pos, widths[i], fields[i]))
            return false;
        pos += widths[i];
    }
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    if (pos != text.size())
        return false;
    // A second of 60 is let through for leap seconds and counts as the first second of the next
    // minute.
    if (fields[1] < 1 || fields[1] > 12 || fields[2] < 1 || fields[2] > 31 || fields[3] > 23 || fields[4] > 59 ||
        fields[5] > 60) {
        return false;
    }
    int64_t days = daysFromCivil(fields[0], static_cast<unsigned>(fields[1]), static_cast<unsigned>(fields[2]));
    // The days are 64-bit, so the product is too. 1970-01-02T01:00:00Z gives 86400 + 3600 = 90000.
    seconds = days * 86400 + fields[3] * 3600 + fields[4] * 60 + fields[5];
    return true;
}

// Takes its text by value because it is lowercased in place, which makes the special words match
// in any case.
bool parseReal(std::string text, double& out) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Dropping the plus lets "+infinity" match the plain word below.
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (text == "nan" || text == "-nan") {
        out = std::nan("");
        return true;
    }
    if (text == "infinity" || text == "inf") {
        out = HUGE_VAL;
        return true;
    }
    if (text == "-infinity" || text == "-inf") {
        out = -HUGE_VAL;
        return true;
    }
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "1.5x" stops at the x and is refused.
    return end != text.c_str() && *end == '\0';
}

bool Reader::read(const pugi::xml_node& node, PlistValue& out, int depth) {
    // The root has depth 0 and each dict or array adds one, so depth 256 is still read and 257
    // fails the whole parse.
    if (depth > kMaxDepth)
        return fail("nesting deeper than " + std::to_string(kMaxDepth));
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0)
        return readDict(node, out, depth);
    if (std::strcmp(name, "array") == 0)
        return readArray(node, out, depth);
    if (std::strcmp(name, "string") == 0) {
        // Strings are not trimmed, unlike numbers and dates. An empty element gives "", as pugixml
        // returns an empty text and not null.
        out = PlistValue::makeString(node.text().get());
        return true;
    }
    if (std::strcmp(name, "integer") == 0)
        return readInteger(node, out);
    if (std::strcmp(name, "real") == 0)
        return readReal(node, out);
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = PlistValue::makeBool(name[0] == 't');
        return true;
    }
    if (std::strcmp(name, "data") == 0)
        return readData(node, out);
    if (std::strcmp(name, "date") == 0)
        return readDate(node, out);
    // Only the root value can get here, since readDict and readArray drop unknown names before
    // they call read().
    return fail(std::string("unknown element <") + name + ">");
}

// Walks the children in pairs, a <key> and then the next element as its value. One bad pair fails
// the whole dict.
bool Reader::readDict(const pugi::xml_node& node, PlistValue& out, int depth) {
    out = PlistValue::makeDict();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (!isValueElement(child))
            continue;
        if (std::strcmp(child.name(), "key") != 0) {
            return fail(std::string("<") + child.name() + "> where a <key> belongs in a <dict>");
        }
        std::string key = child.text().get();
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && !isValueElement(valueNode))
            valueNode = valueNode.next_sibling();
        // A key at the end of the dict, or one followed directly by another key, is an error and
        // not an empty value.
        if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) {
            return fail("key \"" + key + "\" has no value");
        }
        // Step onto the value before the test below, so that a skipped value is not met again by
        // the loop and taken for a misplaced key.
        child = valueNode;
        // Unknown value kinds are skipped with their key, as newer writers may add some.
        if (!isKnownValue(valueNode.name()))
            continue;
        PlistValue value;
        if (!read(valueNode, value, depth + 1))
            return false;
        out.set(key, std::move(value));
    }
    return true;
}

bool Reader::readArray(const pugi::xml_node& node, PlistValue& out, int depth) {
    out = PlistValue::makeArray();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // A skipped element leaves no gap: the items after it move down by one index.
        if (!isValueElement(child) || !isKnownValue(child.name()))
            continue;
        PlistValue value;
        if (!read(child, value, depth + 1))
            return false;
        out.append(std::move(value));
    }
    return true;
}

bool Reader::readInteger(const pugi::xml_node& node, PlistValue& out) {
    std::string text = trimmed(node.text().get());
    const char* digits = text.c_str() + (text.compare(0, 1, "+") == 0 ? 1 : 0);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would fail
    // a good number.
    errno = 0;
    long long value = std::strtoll(digits, &end, 10);
    // strtoll itself would accept a space or a second plus after the one skipped above, so both
    // are refused here: "+5" is 5, while "+ 5" and "++5" fail. Base 10 also makes "0x10" stop at
    // the x and fail.
    bool whole = *digits != '\0' && *digits != '+' && *digits != ' ' && *end == '\0';
    if (!whole || errno == ERANGE)
        return fail("bad <integer> \"" + text + "\"");
    out = PlistValue::makeInteger(value);
    return true;
}

bool Reader::readReal(const pugi::xml_node& node, PlistValue& out) {
    std::string text = trimmed(node.text().get());
    double value = 0;
    if (!parseReal(text, value))
        return fail("bad <real> \"" + text + "\"");
    out = PlistValue::makeReal(value);
    return true;
}

bool Reader::readData(const pugi::xml_node& node, PlistValue& out) {
    std::vector<uint8_t> bytes;
    // The text is passed on untrimmed, with any line breaks and indentation it has in the file.
    if (!decodeBase64(node.text().get(), bytes))
        return fail("bad base64 in <data>");
    out = PlistValue::makeData(std::move(bytes));
    return true;
}

bool Reader::readDate(const pugi::xml_node& node, PlistValue& out) {
    std::string text = trimmed(node.text().get());
    int64_t seconds = 0;
    if (!parseIsoDate(text, seconds))
        return fail("bad <date> \"" + text + "\"");
    // The value carries the trimmed text as written along with the seconds since 1970.
    out = PlistValue::makeDate(text, seconds);
    return true;
}

// Binary ("bplist00") and old ASCII ("{", "(") property lists are other formats.
bool rejectOtherEncodings(const std::string& xml, std::string& error) {
    if (xml.compare(0, 6, "bplist") == 0) {
        error = "binary property lists are not supported";
        return true;
    }
    // The last three bytes are the UTF-8 byte order mark, skipped here together with blanks.
    size_t first = xml.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first != std::string::npos && (xml[first] == '{' || xml[first] == '(')) {
        error = "old-style text property lists are not supported";
        return true;
    }
    return false;
}
}  // namespace

bool PropertyList::parse(const std::string& xml, PlistValue& out, std::string& error) {
    out = PlistValue();
    error.clear();
    if (rejectOtherEncodings(xml, error))
        return false;
    pugi::xml_document document;
    // The extra flag keeps white space that is the only content of an element; without it
    // "<string> </string>" would read as an empty string. pugixml parses its own copy, so the
    // input is not changed.
    pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error = std::string("XML error at byte ") + std::to_string(result.offset) + ": " + result.description();
        return false;
    }
    pugi::xml_node root = document.child("plist");
    if (!root) {
        error = "no <plist> root element";
        return false;
    }
    // Only the first element under <plist> is read; further ones are ignored.
    pugi::xml_node value = root.first_child();
    while (value && !isValueElement(value))
        value = value.next_sibling();
    if (!value) {
        error = "<plist> holds no value";
        return false;
    }
    Reader reader;
    // Read into a local, so a failure halfway leaves no partial tree in the caller's value.
    PlistValue parsed;
    if (!reader.read(value, parsed, 0)) {
        error = reader.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

PlistValue PropertyList::load(const std::string& name) {
    std::string text;
    if (!FileUtils::getInstance().readText(name, text)) {
        traceMissing(name);
        return PlistValue::makeDict();
    }
    PlistValue root;
    std::string error;
    if (!parse(text, root, error)) {
        // The reason goes to stderr because the trace call below is given only the name.
        std::fprintf(stderr, "tulagala: property list %s is broken: %s\n", name.c_str(), error.c_str());
        traceMissing(name);
        return PlistValue::makeDict();
    }
    return root;
}

}  // namespace engine
