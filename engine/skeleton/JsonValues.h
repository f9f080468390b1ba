// Safe reads of JSON fields for the skeleton reader: wrong types and missing keys give the default.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Color.h"

namespace engine {
namespace json_values {

using Json = nlohmann::json;

// The member, or null when the value is not an object or has no such key.
const Json* member(const Json& object, const char* key);
// Numbers are clamped into float range.
float number(const Json& object, const char* key, float fallback);
// Whole numbers clamped into int range; fractions are cut.
int integer(const Json& object, const char* key, int fallback);
bool boolean(const Json& object, const char* key, bool fallback);
std::string text(const Json& object, const char* key, const std::string& fallback);
float toFloat(const Json& value, float fallback);
int toInt(const Json& value, int fallback);
// "RRGGBBAA" or "RRGGBB", any case; anything else gives the fallback.
Color4F color(const Json& object, const char* key, const Color4F& fallback);
bool parseColor(const std::string& hex, Color4F& out);

}  // namespace json_values
}  // namespace engine
