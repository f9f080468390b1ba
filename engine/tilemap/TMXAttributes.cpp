/*
 * Parses attribute text with the C number functions, which stop at the first character that does
 * not fit, so "12px" reads as 12. An absent attribute reads as empty text, so end == text covers
 * both missing and non-numeric values.
 */
#include "engine/tilemap/TMXAttributes.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {

int readIntAttribute(const pugi::xml_node& node, const char* name, int fallback) {
    const char* text = node.attribute(name).value();
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (end == text) {
        return fallback;
    }
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

uint32_t readGidAttribute(const pugi::xml_node& node, const char* name) {
    const char* text = node.attribute(name).value();
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    // The full 32-bit range is kept because Tiled puts flip flags in the top bits of a gid, which
    // readIntAttribute would clamp away.
    if (end == text || value > 0xffffffffull || *text == '-') {
        return 0;
    }
    return static_cast<uint32_t>(value);
}

float readFloatAttribute(const pugi::xml_node& node, const char* name, float fallback) {
    const char* text = node.attribute(name).value();
    char* end = nullptr;
    float value = std::strtof(text, &end);
    // strtof accepts "inf" and "nan", and turns "1e50" into infinity.
    if (end == text || !std::isfinite(value)) {
        return fallback;
    }
    return value;
}

bool readFlagAttribute(const pugi::xml_node& node, const char* name, bool fallback) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    std::string text = attribute.value();
    // Other text counts as set, even an empty value.
    return text != "0" && text != "false";
}

std::string resolveAgainstFolder(const std::string& folder, const std::string& source) {
    std::filesystem::path path(source);
    if (folder.empty() || path.is_absolute()) {
        return path.lexically_normal().string();
    }
    // Folder "maps" with "../tiles/a.png" gives "tiles/a.png".
    return (std::filesystem::path(folder) / path).lexically_normal().string();
}

}  // namespace engine
