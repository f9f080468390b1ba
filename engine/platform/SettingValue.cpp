/*
 * Builds typed setting values and reads them back with limited conversions. The type field says
 * which one of the four value fields counts; the others keep their defaults. fromText() picks the
 * type by trying the strictest form first, and the read methods leave their out argument untouched
 * when they return false.
 */
#include "engine/platform/SettingValue.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/base/Trace.h"

namespace engine {

namespace {
bool parseWhole(const std::string& text, long long& out) {
    // strtoll and strtod skip leading blanks, so these are refused up front and " 5" stays a text.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be used up and fit: "12a" stops at the a, and 9223372036854775808 sets
    // errno, so fromText() goes on to read it as a decimal.
    if (errno != 0 || *end != '\0' || !(std::isdigit(static_cast<unsigned char>(text.back()))))
        return false;
    out = value;
    return true;
}

bool parseDecimal(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Refuses "nan", "inf" and overflows such as "1e999", which then stay texts.
    if (*end != '\0' || !std::isfinite(value))
        return false;
    out = value;
    return true;
}
}  // namespace

SettingValue SettingValue::ofBool(bool flag) {
    SettingValue value;
    value.type = Type::BOOLEAN;
    value.flag = flag;
    return value;
}

SettingValue SettingValue::ofInteger(long long integer) {
    SettingValue value;
    value.type = Type::INTEGER;
    value.integer = integer;
    return value;
}

SettingValue SettingValue::ofReal(double real) {
    SettingValue value;
    value.type = Type::REAL;
    value.real = real;
    return value;
}

SettingValue SettingValue::ofText(const std::string& text) {
    SettingValue value;
    value.type = Type::TEXT;
    value.text = text;
    return value;
}

SettingValue SettingValue::fromText(const std::string& text) {
    if (text == "true" || text == "false")
        return ofBool(text == "true");
    // Whole numbers are tried before decimals, which would accept them too: "5" becomes an
    // INTEGER, "5.0" and "1e3" become REAL.
    long long whole = 0;
    if (parseWhole(text, whole))
        return ofInteger(whole);
    double decimal = 0;
    if (parseDecimal(text, decimal))
        return ofReal(decimal);
    return ofText(text);
}

bool SettingValue::readBool(bool& out) const {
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

bool SettingValue::readInteger(int& out) const {
    if (type == Type::BOOLEAN) {
        out = flag ? 1 : 0;
        return true;
    }
    if (type == Type::INTEGER && integer >= INT_MIN && integer <= INT_MAX) {
        out = static_cast<int>(integer);
        return true;
    }
    // The cast cuts toward zero, so 2.9 reads as 2 and -2.9 as -2. The limits lie one beyond the
    // int range because 2147483647.5 still cuts to a valid int; casting anything further out would
    // be undefined.
    if (type == Type::REAL && std::isfinite(real) && real > INT_MIN - 1.0 && real < INT_MAX + 1.0) {
        out = static_cast<int>(real);
        return true;
    }
    return false;
}

bool SettingValue::readReal(double& out) const {
    if (type == Type::REAL) {
        out = real;
        return true;
    }
    // Whole numbers above 2^53 may be rounded here, as a double cannot hold them all.
    if (type == Type::INTEGER) {
        out = static_cast<double>(integer);
        return true;
    }
    return false;
}

bool SettingValue::readText(std::string& out) const {
    if (type != Type::TEXT)
        return false;
    out = text;
    return true;
}

std::string SettingValue::toText() const {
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
