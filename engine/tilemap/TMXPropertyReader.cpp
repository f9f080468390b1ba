/*
 * Converts property elements into PlistValues by recursion. readProperties builds a dict and
 * readList an array, both through readValue, which picks the conversion from the declared type and
 * calls back into them for nested values. The depth grows by one at each nesting and ends the
 * recursion.
 */
#include "engine/tilemap/TMXPropertyReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Class members nest; deeper than this is taken for a broken file.
constexpr int kMaxDepth = 32;

PlistValue readProperties(const pugi::xml_node& owner, int depth);

// A property's text: the value attribute, or the element's text for multi-line strings.
std::string valueText(const pugi::xml_node& property) {
    pugi::xml_attribute value = property.attribute("value");
    // An empty value attribute still wins over the element's text.
    return value ? value.value() : property.text().get();
}

// Text that is not wholly a number in range is kept as a string, so nothing from the file is lost:
// "12" gives 12, while "12px" and an empty text stay text.
PlistValue numberOrText(const std::string& text, bool integer) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    if (integer) {
        long long value = std::strtoll(begin, &end, 10);
        if (end != begin && *end == '\0' && errno == 0)
            return PlistValue::makeInteger(value);
    } else {
        double value = std::strtod(begin, &end);
        // Overflow makes strtod return infinity, so this one test turns away both that and the
        // literal texts "inf" and "nan".
        if (end != begin && *end == '\0' && std::isfinite(value))
            return PlistValue::makeReal(value);
    }
    return PlistValue::makeString(text);
}

PlistValue readList(const pugi::xml_node& property, int depth);

PlistValue readValue(const pugi::xml_node& property, int depth) {
    std::string type = property.attribute("type").value();
    std::string text = valueText(property);
    if (type == "int" || type == "object")
        return numberOrText(text, true);
    if (type == "float")
        return numberOrText(text, false);
    if (type == "bool")
        return PlistValue::makeBool(text == "true" || text == "1");
    if (type == "class")
        return readProperties(property, depth + 1);
    if (type == "list")
        return readList(property, depth + 1);
    return PlistValue::makeString(text);
}

PlistValue readList(const pugi::xml_node& property, int depth) {
    PlistValue list = PlistValue::makeArray();
    // Too deep a list comes back empty instead of failing, so the values around it are still read.
    if (depth > kMaxDepth)
        return list;
    for (const pugi::xml_node& item : property.children("item")) {
        list.append(readValue(item, depth));
    }
    return list;
}

PlistValue readProperties(const pugi::xml_node& owner, int depth) {
    PlistValue properties = PlistValue::makeDict();
    if (depth > kMaxDepth)
        return properties;
    for (const pugi::xml_node& property : owner.child("properties").children("property")) {
        std::string name = property.attribute("name").value();
        // A property without a name has no key to be stored under and is skipped.
        if (!name.empty()) {
            properties.set(name, readValue(property, depth));
        }
    }
    return properties;
}

}  // namespace

PlistValue readTMXProperties(const pugi::xml_node& owner) { return readProperties(owner, 0); }

}  // namespace engine
