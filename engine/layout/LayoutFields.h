// The fields of one node in a layout file, read with types checked; node-kind factories read them.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

// A field present with the wrong type or value; the reader treats the whole layout as broken.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LayoutFields {
public:
    explicit LayoutFields(const LayoutObject& object) : _object(object) {}

    bool has(const std::string& key) const;
    // Each returns fallback when the key is absent and throws LayoutError when its type is wrong.
    std::string text(const std::string& key, const std::string& fallback = "") const;
    float number(const std::string& key, float fallback = 0) const;
    int integer(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    // Two numbers, [x, y].
    Vec2 pair(const std::string& key, const Vec2& fallback = Vec2()) const;
    Size size(const std::string& key, const Size& fallback = Size()) const;
    // Three bytes, [r, g, b], each 0-255.
    Color3B colour(const std::string& key, const Color3B& fallback = Color3B::WHITE) const;

private:
    const LayoutValue* find(const std::string& key) const;
    const LayoutObject& _object;
};

}  // namespace engine
