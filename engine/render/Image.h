// An RGBA8 pixel buffer, rows from the top.
#pragma once

#include <cstddef>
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
    // Takes width x height RGBA8 pixels as they are.
    void takePixels(int width, int height, std::vector<uint8_t> pixels);
    // Decodes PNG bytes (straight alpha); on failure the image is left as it was.
    bool initWithImageData(const uint8_t* data, size_t size, std::string* error = nullptr);
    // Loads a picture by asset name or path through the file lookup.
    bool initWithImageFile(const std::string& name, std::string* error = nullptr);
    // Writes a PNG (temporary file, then rename, so a reader never sees half a picture)
    // and traces "file PATH".
    bool saveToFile(const std::string& path, std::string* error = nullptr) const;
    // Multiplies the colour channels by alpha once; does nothing if already premultiplied.
    void premultiplyAlpha();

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
