/*
 * Turns PNG bytes into RGBA8 pixels and back. Both decoders share one path: a signature check,
 * then the row reader for plain pictures, then libpng's simplified reader for what the row reader
 * declines or fails on. Pixels and sizes reach the caller only once the whole decode has
 * succeeded. Encoding first makes sure the pixels have straight alpha, then hands them to the
 * quick writer or to libpng's simplified writer.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/PngQuickWriter.h"
#include "engine/render/PngRowReader.h"

namespace engine {

namespace {
const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// libpng leaves its message in an array inside the struct; an empty one gets a general text, so a
// failure is not reported with a blank reason.
std::string messageOf(const png_image& image) {
    return image.message[0] ? std::string(image.message) : std::string("unknown libpng error");
}
}  // namespace

bool PngCodec::isPng(const uint8_t* data, size_t size) {
    return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

namespace {

// libpng's simplified reader, for every picture the row reader leaves to it (16 bits a channel, a
// colour space to convert) and to tell why a broken file fails. The buffer is sized here and
// written over whole.
template <typename Buffer>
bool decodeSimplified(const uint8_t* data, size_t size, Buffer& pixels, int& width, int& height, std::string& error) {
    png_image png;
    // The simplified API expects a zeroed struct with its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        error = messageOf(png);
        return false;
    }
    // Checked before the buffer is sized, because the header alone decides the allocation: 16384 x
    // 16384 x 4 bytes is already 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > PngCodec::kMaxSide || png.height > PngCodec::kMaxSide) {
        error = "picture size " + std::to_string(png.width) + "x" + std::to_string(png.height) + " refused";
        // The successful begin left libpng's read state allocated, and leaving before the finish
        // call means it has to be released here.
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    pixels.resize(static_cast<size_t>(png.width) * png.height * 4);
    // A row stride of 0 means tightly packed rows from the top. No background colour is needed
    // because the output format keeps alpha.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = messageOf(png);
        png_image_free(&png);
        return false;
    }
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    return true;
}

// Decodes into a fresh buffer; width and height are set only on success.
template <typename Buffer>
bool decodeTo(const uint8_t* data, size_t size, bool premultiply, Buffer& pixels, int& width, int& height,
              std::string& error) {
    if (!PngCodec::isPng(data, size)) {
        error = "not a PNG file";
        return false;
    }
    PngRowReader reader(data, size);
    if (reader.readHeader() && reader.isPlain()) {
        pixels.resize(static_cast<size_t>(reader.getWidth()) * static_cast<size_t>(reader.getHeight()) * 4);
        if (reader.readRows(pixels.data(), premultiply)) {
            width = reader.getWidth();
            height = reader.getHeight();
            return true;
        }
    }
    // Reached when the picture is not plain and also when its rows failed partway. This reader
    // starts again from the first byte, so rows already written do not matter.
    if (!decodeSimplified(data, size, pixels, width, height, error)) {
        return false;
    }
    // Only this path multiplies here: the row reader has already done its own rows, and a second
    // pass would darken translucent colours.
    if (premultiply) {
        PngCodec::premultiply(pixels.data(), pixels.size());
    }
    return true;
}

}  // namespace

bool PngCodec::decode(const uint8_t* data, size_t size, Image& image, std::string& error) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!decodeTo(data, size, false, pixels, width, height, error)) {
        return false;
    }
    image.takePixels(width, height, std::move(pixels));
    // Set explicitly because the image may have held premultiplied pixels before.
    image.setPremultipliedAlpha(false);
    return true;
}

bool PngCodec::decodePremultiplied(const uint8_t* data, size_t size, PixelBytes& pixels, int& width, int& height,
                                   std::string& error) {
    // Decoding into a local buffer is what leaves the caller's pixels untouched on failure; after
    // the swap the old pixels are freed with this local.
    PixelBytes decoded;
    int decodedWidth = 0, decodedHeight = 0;
    if (!decodeTo(data, size, true, decoded, decodedWidth, decodedHeight, error)) {
        return false;
    }
    pixels.swap(decoded);
    width = decodedWidth;
    height = decodedHeight;
    return true;
}

// One pass of the compressor into a buffer of the largest size the picture can take (pages never
// written stay unmapped), and no copy of a straight image: compressing twice, first for the size,
// doubled the time of a photo's file.
bool PngCodec::encode(const Image& image, std::vector<uint8_t>& out, std::string& error, Effort effort) {
    if (image.getWidth() <= 0 || image.getHeight() <= 0) {
        error = "empty picture";
        return false;
    }
    std::vector<uint8_t> straight;
    if (image.isPremultipliedAlpha()) {
        straight = image.data();
        unpremultiply(straight);
    }
    // A straight image is read in place; only a premultiplied one pays for the copy, since the
    // caller's image is const.
    const uint8_t* pixels = image.isPremultipliedAlpha() ? straight.data() : image.data().data();
    if (effort == Effort::quickest) {
        return writeQuickPng(pixels, image.getWidth(), image.getHeight(), out, error);
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.getWidth());
    png.height = static_cast<png_uint_32>(image.getHeight());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    // A plain new[] leaves the bytes unset, where a vector would write to every page of this
    // worst-case size.
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[length]);
    // length goes in as the buffer's capacity and comes back as the number of bytes written, which
    // the assign below relies on.
    if (!png_image_write_to_memory(&png, buffer.get(), &length, 0, pixels, 0, nullptr)) {
        error = messageOf(png);
        out.clear();
        return false;
    }
    out.assign(buffer.get(), buffer.get() + length);
    return true;
}

void PngCodec::premultiply(std::vector<uint8_t>& rgba) { premultiply(rgba.data(), rgba.size()); }

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
// 255 would change nothing, so it is skipped. Run it once per buffer, as the bytes do not show
// whether they were multiplied already.
void PngCodec::premultiply(uint8_t* rgba, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

// Not an exact inverse: 100 at alpha 128 gives (25500 + 64) / 128 = 199, although premultiplying
// 200 also gave 100. Alpha 0 has no colour to recover and becomes black, and a colour above its
// alpha is capped at 255.
void PngCodec::unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        for (size_t c = 0; c < 3; ++c) {
            unsigned value = a == 0 ? 0 : (rgba[i + c] * 255 + a / 2) / a;
            rgba[i + c] = static_cast<uint8_t>(value > 255 ? 255 : value);
        }
    }
}

}  // namespace engine
