// PNG decoding to RGBA8 and encoding from RGBA8 (libpng), plus the alpha conversions around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

class PngCodec {
public:
    // Larger pictures are refused rather than risking memory on a hostile file.
    static constexpr int kMaxSide = 16384;

    // Decodes any PNG colour type to straight-alpha RGBA8, rows from the top.
    static bool decode(const uint8_t* data, size_t size, Image& image, std::string& error);
    // Encodes RGBA8; a premultiplied image is written with straight alpha, as PNG requires.
    static bool encode(const Image& image, std::vector<uint8_t>& out, std::string& error);

    static bool isPng(const uint8_t* data, size_t size);
    static void premultiply(std::vector<uint8_t>& rgba);
    static void unpremultiply(std::vector<uint8_t>& rgba);
};

}  // namespace engine
