/*
 * Builds tagged scalar values and converts them back on request. Each factory sets the type and
 * the one field that goes with it, leaving the others at their defaults, so the readers check type
 * before they use a field. fromText tries flag, whole number and decimal in that order and settles
 * for text. A reader that returns false leaves its out argument untouched.
 */
#include "engine/base/ScalarValue.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
// The empty check guards text[0], and the unsigned char cast keeps std::isspace defined for bytes
// above 127.
bool startsWithSpace(const std::string& text) {
    return !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
}
}  // namespace

ScalarValue ScalarValue::ofBool(bool flag) {
    ScalarValue value;
    value.type = Type::BOOLEAN;
    value.flag = flag;
    return value;
}

ScalarValue ScalarValue::ofInteger(long long integer) {
    ScalarValue value;
    value.type = Type::INTEGER;
    value.integer = integer;
    return value;
}

ScalarValue ScalarValue::ofReal(double real) {
    ScalarValue value;
    value.type = Type::REAL;
    value.real = real;
    return value;
}

ScalarValue ScalarValue::ofText(std::string text) {
    ScalarValue value;
    value.type = Type::TEXT;
    value.text = std::move(text);
    return value;
}

ScalarValue ScalarValue::fromText(const std::string& text) {
    if (text == "true" || text == "false")
        return ofBool(text == "true");
    long long whole = 0;
    // Whole numbers are tried first, so "12" becomes INTEGER rather than REAL, while " 12" skips
    // both number tests and stays text.
    if (!startsWithSpace(text) && parseWholeInteger(text, whole))
        return ofInteger(whole);
    double decimal = 0;
    // Text that parses to infinity or NaN fails here and is kept as text.
    if (!startsWithSpace(text) && parseWholeReal(text, decimal) && std::isfinite(decimal))
        return ofReal(decimal);
    return ofText(text);
}

bool ScalarValue::readBool(bool& out) const {
    if (type == Type::BOOLEAN) {
        out = flag;
        return true;
    }
    if (type == Type::INTEGER) {
        out = integer != 0;
        return true;
    }
    return false;
}

bool ScalarValue::readInteger(int& out) const {
    if (type == Type::BOOLEAN) {
        out = flag ? 1 : 0;
        return true;
    }
    if (type == Type::INTEGER && integer >= INT_MIN && integer <= INT_MAX) {
        out = static_cast<int>(integer);
        return true;
    }
    // The cast drops the fraction, so the open bounds lie one beyond the int range: 2147483647.9
    // gives 2147483647, but 2147483648.0 fails. Casting a value outside int would be undefined.
    if (type == Type::REAL && std::isfinite(real) && real > INT_MIN - 1.0 && real < INT_MAX + 1.0) {
        out = static_cast<int>(real);
        return true;
    }
    return false;
}

bool ScalarValue::readReal(double& out) const {
    if (type == Type::REAL) {
        out = real;
        return true;
    }
    if (type == Type::INTEGER) {
        // Magnitudes above 2^53 may be rounded by this conversion.
        out = static_cast<double>(integer);
        return true;
    }
    return false;
}

bool ScalarValue::readText(std::string& out) const {
    if (type != Type::TEXT)
        return false;
    out = text;
    return true;
}

std::string ScalarValue::toText() const {
    switch (type) {
        case Type::BOOLEAN:
            return flag ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(integer);
        case Type::REAL:
            return Trace::number(real);
        case Type::TEXT:
            break;
    }
    return text;
}

}  // namespace engine
