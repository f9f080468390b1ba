// Reading the text attributes of Tiled's XML as numbers, with fallbacks for bad or absent ones.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace engine {

// Integers are clamped to the int range; text that is no number gives the fallback.
int readIntAttribute(const pugi::xml_node& node, const char* name, int fallback);
uint32_t readGidAttribute(const pugi::xml_node& node, const char* name);
// Non-finite values give the fallback.
float readFloatAttribute(const pugi::xml_node& node, const char* name, float fallback);
// Tiled writes layer flags as 0 and 1.
bool readFlagAttribute(const pugi::xml_node& node, const char* name, bool fallback);
// A path written in a file, taken relative to the folder of that file (unless absolute).
std::string resolveAgainstFolder(const std::string& folder, const std::string& source);

}  // namespace engine
