// An RGBA8 pixel buffer, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    Image() = default;
    bool init(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Whether colour channels are multiplied by alpha.
    bool isPremultipliedAlpha() const { return _premultiplied; }
    void setPremultipliedAlpha(bool premultiplied) { _premultiplied = premultiplied; }
    std::vector<uint8_t>& data() { return _pixels; }
    const std::vector<uint8_t>& data() const { return _pixels; }
    // (x, y) from the top-left; outside the image reads transparent black.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

private:
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
