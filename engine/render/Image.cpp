#include "engine/render/Image.h"

#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
bool report(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}

bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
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
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PngCodec::encode(*this, bytes, reason))
        return report(error, reason);
    std::string temporary = path + ".tmp";
    if (!writeWhole(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return report(error, "cannot write " + path);
    }
    Trace::emit("file", path);
    return true;
}

void Image::premultiplyAlpha() {
    if (_premultiplied)
        return;
    PngCodec::premultiply(_pixels);
    _premultiplied = true;
}

bool Image::init(int width, int height) {
    if (width < 0 || height < 0) {
        return false;
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color4B(0, 0, 0, 0);
    }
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
