#include "engine/render/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

namespace {

std::vector<uint8_t> straightAlpha(const Image& image) {
    std::vector<uint8_t> pixels = image.data();
    if (!image.isPremultipliedAlpha()) {
        return pixels;
    }
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (size_t c = 0; c < 3; ++c) {
            unsigned v = (pixels[i + c] * 255u + a / 2) / a;
            pixels[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    return pixels;
}

bool encode(FILE* file, const Image& image, std::string* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        if (error) *error = "out of memory";
        return false;
    }
    std::vector<uint8_t> pixels = straightAlpha(image);
    std::vector<png_bytep> rows(static_cast<size_t>(image.getHeight()));
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = pixels.data() + y * static_cast<size_t>(image.getWidth()) * 4;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error) *error = "PNG encoding failed";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.getWidth()), static_cast<png_uint_32>(image.getHeight()),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePngFile(const Image& image, const std::string& path, std::string* error) {
    if (image.getWidth() <= 0 || image.getHeight() <= 0) {
        if (error) *error = "empty image";
        return false;
    }
    std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        if (error) *error = temporary + ": " + std::strerror(errno);
        return false;
    }
    bool encoded = encode(file, image, error);
    bool closed = std::fclose(file) == 0;
    if (!encoded || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (encoded && error) *error = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
