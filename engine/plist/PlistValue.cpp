/*
 * Builds and reads the nodes of a property list tree. The type set by the make functions decides
 * whether the content sits in the dict, the array, the bytes or the scalar. Readings report no
 * errors: a wrong type, absent key or bad index gives a shared none value or the caller's
 * fallback. Children are taken by value, so a node owns its whole subtree.
 */
#include "engine/plist/PlistValue.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/NumberText.h"

namespace engine {

namespace {
// Lives as long as the program, so references to it stay valid and value["a"]["b"] works even when
// "a" is absent.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Casting a double beyond the 64-bit range is undefined, so both ends are cut off a little early:
// 2^63 is about 9.223e18, and 9.21e18 already gives the maximum. Fractions are cut toward zero,
// -2.7 to -2.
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

PlistValue PlistValue::makeScalar(Type type, ScalarValue value) {
    PlistValue v;
    v._type = type;
    v._scalar = std::move(value);
    return v;
}

PlistValue PlistValue::makeString(std::string text) {
    return makeScalar(Type::string, ScalarValue::ofText(std::move(text)));
}

PlistValue PlistValue::makeInteger(int64_t value) { return makeScalar(Type::integer, ScalarValue::ofInteger(value)); }

PlistValue PlistValue::makeReal(double value) { return makeScalar(Type::real, ScalarValue::ofReal(value)); }

PlistValue PlistValue::makeBool(bool value) { return makeScalar(Type::boolean, ScalarValue::ofBool(value)); }

PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
    PlistValue v;
    v._type = Type::data;
    v._data = std::move(bytes);
    return v;
}

// The one scalar carries both readings: asString gives the text and asDate the seconds. asInteger
// does not take dates and gives its fallback.
PlistValue PlistValue::makeDate(std::string text, int64_t secondsSinceEpoch) {
    ScalarValue date = ScalarValue::ofText(std::move(text));
    date.integer = secondsSinceEpoch;
    return makeScalar(Type::date, std::move(date));
}

size_t PlistValue::size() const {
    if (_type == Type::dict)
        return _dict.size();
    if (_type == Type::array)
        return _array.size();
    return 0;
}

// Needs no type check, since set() fills the map of a dict only.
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

// Numbers are not turned into text: an integer 5 gives the fallback.
std::string PlistValue::asString(const std::string& fallback) const {
    return (_type == Type::string || _type == Type::date) ? _scalar.text : fallback;
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (_type) {
        case Type::integer:
            return _scalar.integer;
        case Type::real:
            return clampToInteger(_scalar.real);
        case Type::boolean:
            return _scalar.flag ? 1 : 0;
        case Type::string: {
            // Whole numbers are tried first because a double is exact only up to 2^53;
            // 9007199254740993 would lose its last digit. Text such as "2.7" then goes by way of
            // the double and gives 2.
            long long whole = 0;
            if (parseWholeInteger(_scalar.text, whole))
                return whole;
            double real = 0;
            return parseWholeReal(_scalar.text, real) ? clampToInteger(real) : fallback;
        }
        default:
            return fallback;
    }
}

double PlistValue::asReal(double fallback) const {
    switch (_type) {
        case Type::integer:
            return static_cast<double>(_scalar.integer);
        case Type::real:
            return _scalar.real;
        case Type::boolean:
            return _scalar.flag ? 1 : 0;
        case Type::string: {
            double real = 0;
            return parseWholeReal(_scalar.text, real) ? real : fallback;
        }
        default:
            return fallback;
    }
}

// Clamps instead of wrapping: 3000000000 gives 2147483647.
int PlistValue::asInt(int fallback) const {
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
            return _scalar.flag;
        case Type::integer:
            return _scalar.integer != 0;
        case Type::real:
            return _scalar.real != 0;
        case Type::string:
            // Only these exact spellings count as words. Other text is read as a number, so "1" is
            // true and "0" false.
            if (_scalar.text == "true" || _scalar.text == "YES" || _scalar.text == "yes")
                return true;
            if (_scalar.text == "false" || _scalar.text == "NO" || _scalar.text == "no")
                return false;
            // The fallback travels as 1 or 0, so text that is no number, such as "maybe", gives it
            // back.
            return asReal(fallback ? 1 : 0) != 0;
        default:
            return fallback;
    }
}

int64_t PlistValue::asDate(int64_t fallback) const { return _type == Type::date ? _scalar.integer : fallback; }

// A repeated key replaces the earlier value. On anything but a dict the call does nothing, so
// start from makeDict(), not from a default value.
void PlistValue::set(const std::string& key, PlistValue value) {
    if (_type != Type::dict)
        return;
    _dict[key] = std::move(value);
}

// Likewise ignored unless the node came from makeArray().
void PlistValue::append(PlistValue value) {
    if (_type != Type::array)
        return;
    _array.push_back(std::move(value));
}

}  // namespace engine
