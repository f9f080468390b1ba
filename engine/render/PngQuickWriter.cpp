#include "engine/render/PngQuickWriter.h"

#include <png.h>

#include <csetjmp>

namespace engine {

namespace {

// zlib's levels 1-3 share its quick matcher; 3 finds the most of them at about the same speed.
constexpr int kQuickLevel = 3;

void appendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

void keepMessage(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message ? message : "unknown libpng error";
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Everything that lives across the jump is made before it, so the jump skips no destructor.
bool writeRows(png_structp png, png_infop info, png_bytepp rows, int width, int height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_compression_level(png, kQuickLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool writeQuickPng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    if (!rgba || width <= 0 || height <= 0) {
        error = "empty picture";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(rgba + y * stride);
    }
    // The largest file it can be: pages never written stay unmapped, and no byte is copied twice.
    out.reserve(rows.size() * (stride + 1) + rows.size() / 16 + 1024);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keepMessage, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    const bool written = writeRows(png, info, rows.data(), width, height);
    png_destroy_write_struct(&png, &info);
    if (!written) {
        out.clear();
    }
    return written;
}

}  // namespace engine
