/*
 * Keeps an RGBA8 picture in one byte vector and moves it to and from PNG. Loading by name reads
 * the file's bytes and hands them to the in-memory decoder, so both ways in fail alike: false,
 * with the reason in the caller's string if one was given.
 */
#include "engine/render/Image.h"

#include <utility>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {
bool report(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}
}  // namespace

bool Image::initWithImageData(const uint8_t* data, size_t size, std::string* error) {
    std::string reason;
    if (!PngCodec::decode(data, size, *this, reason))
        return report(error, reason);
    return true;
}

bool Image::initWithImageFile(const std::string& name, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance().readBytes(name, bytes))
        return report(error, "file not found");
    return initWithImageData(bytes.data(), bytes.size(), error);
}

bool Image::saveToFile(const std::string& path, std::string* error) const {
    if (!writePngFile(*this, path, error))
        return false;
    Trace::emit("file", path);
    return true;
}

void Image::premultiplyAlpha() {
    // Multiplying twice would darken the picture: 255 at alpha 128 becomes about 128, then about
    // 64.
    if (_premultiplied)
        return;
    PngCodec::premultiply(_pixels);
    _premultiplied = true;
}

bool Image::init(int width, int height) {
    // Checked before the casts below, where a negative size would turn into a huge one. Zero is
    // accepted and leaves an empty buffer.
    if (width < 0 || height < 0) {
        return false;
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return true;
}

// The vector must hold width x height x 4 bytes, because getPixel and setPixel check coordinates
// against the two sizes and not against the vector.
void Image::takePixels(int width, int height, std::vector<uint8_t> pixels) {
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color4B(0, 0, 0, 0);
    }
    // In a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace engine
