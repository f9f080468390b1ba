// PNG decoding to RGBA8 and encoding from RGBA8 (libpng), plus the alpha conversions around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelBytes.h"

namespace engine {

class Image;

class PngCodec {
public:
    // Larger pictures are refused rather than risking memory on a hostile file.
    static constexpr int kMaxSide = 16384;

    // Decodes any PNG colour type to straight-alpha RGBA8, rows from the top.
    static bool decode(const uint8_t* data, size_t size, Image& image, std::string& error);
    // Decodes into pixels (resized to width x height x 4 and written over, never cleared first),
    // colour multiplied by alpha as each row comes in. On failure pixels, width and height are
    // left as they were.
    static bool decodePremultiplied(const uint8_t* data, size_t size, PixelBytes& pixels, int& width, int& height,
                                    std::string& error);
    // How hard the encoder works: the smallest file, or the quickest (PngQuickWriter.h).
    enum class Effort { smallest, quickest };
    // Encodes RGBA8; a premultiplied image is written with straight alpha, as PNG requires.
    static bool encode(const Image& image, std::vector<uint8_t>& out, std::string& error,
                       Effort effort = Effort::smallest);

    static bool isPng(const uint8_t* data, size_t size);
    static void premultiply(std::vector<uint8_t>& rgba);
    static void premultiply(uint8_t* rgba, size_t bytes);
    static void unpremultiply(std::vector<uint8_t>& rgba);
};

}  // namespace engine
