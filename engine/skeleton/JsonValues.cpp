/*
 * Reads typed values out of parsed JSON without failing on bad input. The keyed readers look the
 * field up through member and then check its type, so a missing key and a wrong type both end in
 * the caller's fallback. Colours go from hex text through pairs of digits to floats from 0 to 1.
 */
#include "engine/skeleton/JsonValues.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace engine {
namespace json_values {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Needs at + 1 to lie inside the string; parseColor makes sure of that by checking the length
// first.
bool hexByte(const std::string& hex, size_t at, float& out) {
    int high = hexDigit(hex[at]), low = hexDigit(hex[at + 1]);
    if (high < 0 || low < 0) {
        return false;
    }
    // The digits "80" give 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    out = static_cast<float>(high * 16 + low) / 255.0f;
    return true;
}

}  // namespace

// The pointer refers into object, so it is good only while that object lives unchanged.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

float toFloat(const Json& value, float fallback) {
    if (!value.is_number()) {
        return fallback;
    }
    double number = value.get<double>();
    if (std::isnan(number)) {
        return fallback;
    }
    // Clamped while still a double, because converting a double beyond float range is undefined.
    return static_cast<float>(std::clamp(number, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int toInt(const Json& value, int fallback) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            // Unsigned values are compared as 64-bit unsigned, so 3000000000 becomes 2147483647
            // instead of wrapping to a negative int.
            return static_cast<int>(std::min<uint64_t>(value.get<uint64_t>(), INT_MAX));
        }
        return static_cast<int>(std::clamp<int64_t>(value.get<int64_t>(), INT_MIN, INT_MAX));
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // NaN would pass through the clamp, and converting it to int is undefined.
        if (std::isnan(number)) {
            return fallback;
        }
        return static_cast<int>(std::clamp(number, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    return fallback;
}

float number(const Json& object, const char* key, float fallback) {
    const Json* value = member(object, key);
    return value ? toFloat(*value, fallback) : fallback;
}

int integer(const Json& object, const char* key, int fallback) {
    const Json* value = member(object, key);
    return value ? toInt(*value, fallback) : fallback;
}

bool boolean(const Json& object, const char* key, bool fallback) {
    const Json* value = member(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string text(const Json& object, const char* key, const std::string& fallback) {
    const Json* value = member(object, key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

bool parseColor(const std::string& hex, Color4F& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Built in a local with alpha 1 for the six-digit form, so a bad digit halfway leaves out
    // untouched. The color reader relies on this: it passes in the fallback and ignores the
    // result.
    Color4F color{0, 0, 0, 1};
    if (!hexByte(hex, 0, color.r) || !hexByte(hex, 2, color.g) || !hexByte(hex, 4, color.b)) {
        return false;
    }
    if (hex.size() == 8 && !hexByte(hex, 6, color.a)) {
        return false;
    }
    out = color;
    return true;
}

Color4F color(const Json& object, const char* key, const Color4F& fallback) {
    Color4F out = fallback;
    const Json* value = member(object, key);
    if (value && value->is_string()) {
        parseColor(value->get<std::string>(), out);
    }
    return out;
}

}  // namespace json_values
}  // namespace engine
