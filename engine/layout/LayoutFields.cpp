/*
 * Reads typed values out of one node's fields. The readers share one pattern: find the last value
 * of the key, return the fallback if there is none, then check kind and range before converting. A
 * failed check throws LayoutError naming the key, so a wrong field is never replaced by its
 * fallback.
 */
#include "engine/layout/LayoutFields.h"

#include <cmath>

namespace engine {

namespace {
[[noreturn]] void wrongType(const std::string& key, const char* expected) {
    throw LayoutError("field \"" + key + "\" must be " + expected);
}

double finiteNumber(double number, const std::string& key) {
    // The limit of 1e9 also keeps whole numbers within a 32-bit int, whose maximum is 2147483647,
    // so the cast in integer() cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) > 1e9)
        wrongType(key, "a finite number");
    return number;
}

double finiteNumber(const LayoutValue& value, const std::string& key) {
    if (value.kind != LayoutValue::Kind::NUMBER)
        wrongType(key, "a number");
    return finiteNumber(value.number, key);
}

const LayoutValue& arrayOf(const LayoutValue& value, size_t count, const std::string& key) {
    // The count must match exactly, so an empty or overlong array is refused. This also ensures
    // that the items read later were filled from the file, since only three are kept.
    if (value.kind != LayoutValue::Kind::NUMBERS || value.count != count || !value.numeric) {
        wrongType(key, count == 2 ? "an array of two numbers" : "an array of three numbers");
    }
    return value;
}
}  // namespace

const LayoutValue* LayoutFields::find(const std::string& key) const { return _object.lastValue(key); }

bool LayoutFields::has(const std::string& key) const { return find(key) != nullptr; }

std::string LayoutFields::text(const std::string& key, const std::string& fallback) const {
    const LayoutValue* value = find(key);
    if (!value)
        return fallback;
    if (value->kind != LayoutValue::Kind::TEXT)
        wrongType(key, "text");
    return value->text;
}

float LayoutFields::number(const std::string& key, float fallback) const {
    const LayoutValue* value = find(key);
    return value ? static_cast<float>(finiteNumber(*value, key)) : fallback;
}

int LayoutFields::integer(const std::string& key, int fallback) const {
    const LayoutValue* value = find(key);
    if (!value)
        return fallback;
    double number = finiteNumber(*value, key);
    // Accepts 3.0 as 3 and refuses 3.5 instead of cutting it down.
    if (number != std::floor(number))
        wrongType(key, "a whole number");
    return static_cast<int>(number);
}

bool LayoutFields::flag(const std::string& key, bool fallback) const {
    const LayoutValue* value = find(key);
    if (!value)
        return fallback;
    if (value->kind != LayoutValue::Kind::FLAG)
        wrongType(key, "true or false");
    return value->flag;
}

Vec2 LayoutFields::pair(const std::string& key, const Vec2& fallback) const {
    const LayoutValue* value = find(key);
    if (!value)
        return fallback;
    const LayoutValue& two = arrayOf(*value, 2, key);
    return Vec2(static_cast<float>(finiteNumber(two.items[0], key)),
                static_cast<float>(finiteNumber(two.items[1], key)));
}

Size LayoutFields::size(const std::string& key, const Size& fallback) const {
    // Tested first because pair() would return its own default for a missing key, not this
    // fallback.
    if (!has(key))
        return fallback;
    Vec2 two = pair(key);
    if (two.x < 0 || two.y < 0)
        wrongType(key, "a size of two numbers not below zero");
    return Size(two.x, two.y);
}

Color3B LayoutFields::colour(const std::string& key, const Color3B& fallback) const {
    const LayoutValue* value = find(key);
    if (!value)
        return fallback;
    const LayoutValue& three = arrayOf(*value, 3, key);
    uint8_t channels[3];
    for (size_t i = 0; i < 3; ++i) {
        double channel = finiteNumber(three.items[i], key);
        // The range is checked before rounding: 254.6 becomes 255, but 255.2 is refused. After the
        // check the cast to a byte cannot wrap.
        if (channel < 0 || channel > 255)
            wrongType(key, "three numbers from 0 to 255");
        channels[i] = static_cast<uint8_t>(std::lround(channel));
    }
    return Color3B(channels[0], channels[1], channels[2]);
}

}  // namespace engine
