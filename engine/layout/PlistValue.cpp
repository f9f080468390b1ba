/*
 * Stores a property-list value as a type tag plus one field per kind of content, and converts
 * between kinds when it is read. The make functions set the tag together with the field it
 * selects, and set and append then fill only a value of the matching container type. Readings
 * never fail: a value that cannot be converted gives the caller's fallback, and a lookup that
 * finds nothing gives a shared none value.
 */
#include "engine/layout/PlistValue.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
// One immutable none value lets get and at return a reference even when they find nothing, so a
// chain such as root["a"]["b"] ends in a none value instead of a dangling reference.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Whole-text number readings; false unless the text is exactly one number.
bool parseWholeReal(const std::string& text, double& out) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(begin, &end);
    // strtod skips leading blanks and stops at the first character it cannot use, so " 12" passes
    // while "12 " and "12px" fail.
    if (end == begin || *end != '\0')
        return false;
    out = value;
    return true;
}

bool parseWholeInteger(const std::string& text, int64_t& out) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    // Out-of-range text is refused here so that asInteger goes on to the real reading, which
    // clamps it: "99999999999999999999" ends as the largest int64_t.
    if (end == begin || *end != '\0' || errno == ERANGE)
        return false;
    out = value;
    return true;
}

// Casting a double outside the int64_t range is undefined, so values are cut off a little inside
// the limit of about 9.22e18. Fractions are dropped towards zero: -2.7 gives -2.
int64_t clampToInteger(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}
}  // namespace

PlistValue PlistValue::makeDict() {
    PlistValue v;
    v._type = Type::dict;
    return v;
}

PlistValue PlistValue::makeArray() {
    PlistValue v;
    v._type = Type::array;
    return v;
}

PlistValue PlistValue::makeString(std::string text) {
    PlistValue v;
    v._type = Type::string;
    v._text = std::move(text);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v;
    v._type = Type::integer;
    v._integer = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v._type = Type::real;
    v._real = value;
    return v;
}

PlistValue PlistValue::makeBool(bool value) {
    PlistValue v;
    v._type = Type::boolean;
    v._bool = value;
    return v;
}

PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
    PlistValue v;
    v._type = Type::data;
    v._data = std::move(bytes);
    return v;
}

// The seconds share _integer with integer values, but asInteger goes by the tag and gives its
// fallback for a date; asDate is the way to read them.
PlistValue PlistValue::makeDate(std::string text, int64_t secondsSinceEpoch) {
    PlistValue v;
    v._type = Type::date;
    v._text = std::move(text);
    v._integer = secondsSinceEpoch;
    return v;
}

size_t PlistValue::size() const {
    if (_type == Type::dict)
        return _dict.size();
    if (_type == Type::array)
        return _array.size();
    return 0;
}

// Needs no type check, because set puts entries into _dict only when the value is a dict.
bool PlistValue::has(const std::string& key) const { return _dict.count(key) != 0; }

const PlistValue& PlistValue::get(const std::string& key) const {
    auto it = _dict.find(key);
    return it == _dict.end() ? noneValue() : it->second;
}

const PlistValue& PlistValue::at(size_t index) const { return index < _array.size() ? _array[index] : noneValue(); }

std::vector<std::string> PlistValue::keys() const {
    std::vector<std::string> out;
    out.reserve(_dict.size());
    for (const auto& entry : _dict)
        out.push_back(entry.first);
    return out;
}

std::string PlistValue::asString(const std::string& fallback) const {
    return (_type == Type::string || _type == Type::date) ? _text : fallback;
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (_type) {
        case Type::integer:
            return _integer;
        case Type::real:
            return clampToInteger(_real);
        case Type::boolean:
            return _bool ? 1 : 0;
        case Type::string: {
            // The integer reading comes first because a double cannot hold every 64-bit integer
            // exactly. Text such as "1e3" or "2.5" fails it and goes through the real reading,
            // giving 1000 and 2.
            int64_t whole = 0;
            if (parseWholeInteger(_text, whole))
                return whole;
            double real = 0;
            return parseWholeReal(_text, real) ? clampToInteger(real) : fallback;
        }
        default:
            return fallback;
    }
}

double PlistValue::asReal(double fallback) const {
    switch (_type) {
        case Type::integer:
            return static_cast<double>(_integer);
        case Type::real:
            return _real;
        case Type::boolean:
            return _bool ? 1 : 0;
        case Type::string: {
            double real = 0;
            return parseWholeReal(_text, real) ? real : fallback;
        }
        default:
            return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    // Saturates instead of wrapping: 3000000000 gives 2147483647.
    int64_t value = asInteger(fallback);
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool PlistValue::asBool(bool fallback) const {
    switch (_type) {
        case Type::boolean:
            return _bool;
        case Type::integer:
            return _integer != 0;
        case Type::real:
            return _real != 0;
        case Type::string:
            if (_text == "true" || _text == "YES" || _text == "yes")
                return true;
            if (_text == "false" || _text == "NO" || _text == "no")
                return false;
            // Other text counts as a number, so "0" is false and "2" is true. The fallback travels
            // as 1 or 0 and comes back unchanged when the text is no number, as with "True".
            return asReal(fallback ? 1 : 0) != 0;
        default:
            return fallback;
    }
}

int64_t PlistValue::asDate(int64_t fallback) const { return _type == Type::date ? _integer : fallback; }

void PlistValue::set(const std::string& key, PlistValue value) {
    if (_type != Type::dict)
        return;
    // A repeated key replaces the earlier value.
    _dict[key] = std::move(value);
}

void PlistValue::append(PlistValue value) {
    if (_type != Type::array)
        return;
    _array.push_back(std::move(value));
}

}  // namespace engine
