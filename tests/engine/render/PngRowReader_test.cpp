// The one-pass decode (rows straight into the buffer, premultiplied as they come) against libpng's
// simplified reader followed by a premultiply pass, on every kind of PNG.
#include "engine/render/PngRowReader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// One variation of the PNG format to encode. kKinds fills the fields by position, so their order
// matters.
struct PngKind {
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced;
    // For a palette the chunk holds an alpha for each entry; for grey and RGB it names one colour
    // that counts as clear.
    bool transparentColour;  // a tRNS chunk
    double gamma;            // 0: no gAMA chunk
};

// libpng hands over the encoded bytes in pieces, so each call appends to the vector that
// encodeKind registered as the io pointer.
void appendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Has to be passed even though it does nothing: given null, libpng would use its default flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        // A palette pixel is one sample, its index.
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// Samples that sweep every value a channel of that depth can hold, alpha included.
std::vector<uint8_t> rowOf(const PngKind& kind, int width, int y) {
    const int channels = channelsOf(kind.colourType);
    const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
    // A 16-bit sample is made of two bytes, so the sweep is over its high byte, 0..255. For
    // smaller depths the range is that of the depth itself, such as 0..3 for 2 bits.
    const int maxValue = (1 << (kind.bitDepth == 16 ? 8 : kind.bitDepth)) - 1;
    std::vector<uint8_t> samples;
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < channels; ++c) {
            // The x * y term makes each row step differently from the last. At 4 bits, x = 1 in
            // row 0 gives 37 % 16 = 5.
            const int value = (x * 37 + y * 91 + c * 53 + x * y) % (maxValue + 1);
            samples.push_back(static_cast<uint8_t>(value));
            // PNG stores 16-bit samples high byte first, so the low byte follows.
            if (bytesPerSample == 2)
                samples.push_back(static_cast<uint8_t>((value * 7) & 0xFF));
        }
    }
    if (kind.bitDepth >= 8) {
        return samples;
    }
    // Rounds up to whole bytes: 37 pixels of 4 bits are 148 bits, which take 19 bytes.
    std::vector<uint8_t> packed((width * kind.bitDepth + 7) / 8, 0);
    for (int x = 0; x < width; ++x) {
        const int bit = x * kind.bitDepth;
        // The leftmost pixel goes into the highest bits: at 2 bits, pixel 1 starts at bit 2 and is
        // shifted left by 4. Indexing samples by x works because PNG allows depths below 8 only
        // for grey and palette, which have one channel.
        packed[bit / 8] |= static_cast<uint8_t>(samples[x] << (8 - kind.bitDepth - bit % 8));
    }
    return packed;
}

void writeColourChunks(png_structp png, png_infop info, const PngKind& kind) {
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        // An entry for every index the depth can express, 16 for 4 bits, so no sample from rowOf
        // points past the palette.
        std::vector<png_color> palette(1u << kind.bitDepth);
        std::vector<png_byte> alpha(palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            palette[i] = {static_cast<png_byte>(i * 61), static_cast<png_byte>(255 - i * 17),
                          static_cast<png_byte>(i * 5)};
            alpha[i] = static_cast<png_byte>(i * 97 % 256);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (kind.transparentColour)
            png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    } else if (kind.transparentColour) {
        // libpng takes the fields that suit the colour type: gray for grey pictures, the other
        // three for RGB.
        png_color_16 colour{};
        colour.gray = colour.red = 1;
        colour.green = 2;
        colour.blue = 3;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (kind.gamma > 0)
        png_set_gAMA(png, info, kind.gamma);
}

// Follows libpng's order: the header first, because the colour chunks depend on its colour type
// and depth, then the rows, then one call that writes everything.
std::vector<uint8_t> encodeKind(const PngKind& kind, int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    writeColourChunks(png, info, kind);
    std::vector<std::vector<uint8_t>> rows;
    // These only point into rows, so both vectors must live until png_write_png returns. The whole
    // picture is kept because interlacing goes over the rows in several passes.
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y)
        rows.push_back(rowOf(kind, width, y));
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_set_rows(png, info, pointers.data());
    // Identity means that libpng writes the samples just as rowOf packed them.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The decode as it was: libpng's simplified reader into a cleared buffer, then a premultiply pass.
std::vector<uint8_t> twoPassDecode(const std::vector<uint8_t>& bytes, bool premultiply) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Set between the two calls: beginning the read fills in the file's own format, and finishing
    // it converts to the one found here. The buffer size below depends on it too, 37 * 23 * 4 =
    // 3404 bytes for the larger test picture.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), 0);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    if (premultiply)
        PngCodec::premultiply(pixels);
    return pixels;
}

// ABrokenPictureLeavesTheTextureAsItWas takes entry 9, plain RGBA, by its index, so a kind
// inserted before it would change that test.
const PngKind kKinds[] = {
    {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8, false, false, 0},
    {"palette 4-bit with alpha", PNG_COLOR_TYPE_PALETTE, 4, false, true, 0},
    {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1, false, false, 0},
    {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false, false, 0},
    {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, false, 0},
    {"grey with a transparent value", PNG_COLOR_TYPE_GRAY, 8, false, true, 0},
    {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, 0},
    {"RGB", PNG_COLOR_TYPE_RGB, 8, false, false, 0},
    {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true, 0},
    {"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false, 0},
    {"RGBA, sRGB gamma", PNG_COLOR_TYPE_RGBA, 8, false, false, 1 / 2.2},
    {"RGBA, linear gamma", PNG_COLOR_TYPE_RGBA, 8, false, false, 1.0},
    {"RGBA 16-bit", PNG_COLOR_TYPE_RGBA, 16, false, false, 0},
    {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, false, false, 0},
    {"RGBA interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false, 0},
    {"palette interlaced with alpha", PNG_COLOR_TYPE_PALETTE, 8, true, true, 0},
    {"RGBA 16-bit interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false, 0},
};

}  // namespace

TEST(PngRowReader, OnePassDecodeGivesTheTwoPassPixelsForEveryKind) {
    // Neither size is a multiple of 8, so packed rows end partway through a byte (37 one-bit
    // pixels leave 3 bits spare) and the interlace passes come out uneven.
    const int width = 37, height = 23;
    for (const PngKind& kind : kKinds) {
        const std::vector<uint8_t> bytes = encodeKind(kind, width, height);
        PixelBytes premultiplied;
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(PngCodec::decodePremultiplied(bytes.data(), bytes.size(), premultiplied, w, h, error))
            << kind.name << ": " << error;
        EXPECT_EQ(w, width) << kind.name;
        EXPECT_EQ(h, height) << kind.name;
        // Copied into a plain vector so that the two buffers can be compared; they must agree
        // exactly, with no tolerance for rounding.
        EXPECT_EQ(std::vector<uint8_t>(premultiplied.begin(), premultiplied.end()), twoPassDecode(bytes, true))
            << kind.name;

        // The same bytes decoded without premultiplying, to check the colour that premultiplying
        // would hide under low alpha.
        Image straight;
        ASSERT_TRUE(PngCodec::decode(bytes.data(), bytes.size(), straight, error)) << kind.name;
        EXPECT_FALSE(straight.isPremultipliedAlpha());
        EXPECT_EQ(straight.data(), twoPassDecode(bytes, false)) << kind.name;
    }
}

// The kinds the pack holds are read row by row; 16 bits and converted colour go to libpng's
// simplified reader.
TEST(PngRowReader, PlainPicturesAreReadHereAndOthersLeftToTheSimplifiedReader) {
    for (const PngKind& kind : kKinds) {
        // A tiny picture is enough, since only the header is read.
        const std::vector<uint8_t> bytes = encodeKind(kind, 5, 3);
        PngRowReader reader(bytes.data(), bytes.size());
        ASSERT_TRUE(reader.readHeader()) << kind.name;
        // A gamma of 1 / 2.2, about 0.45, needs no conversion and counts as plain; 1.0 does not.
        // Of the 17 kinds, the linear one and the three 16-bit ones are not plain.
        const bool plain = kind.bitDepth <= 8 && (kind.gamma == 0 || kind.gamma < 0.5);
        EXPECT_EQ(reader.isPlain(), plain) << kind.name;
    }
}

TEST(PngRowReader, ABrokenPictureLeavesTheTextureAsItWas) {
    const PngKind rgba = kKinds[9];
    std::vector<uint8_t> bytes = encodeKind(rgba, 8, 8);
    Texture2D texture;
    std::string error;
    ASSERT_TRUE(texture.initWithPng(bytes.data(), bytes.size(), error)) << error;
    // Copied before the second load, since the texture's own buffer is what that load might
    // change.
    const std::vector<uint8_t> before(texture.getPixels().begin(), texture.getPixels().end());
    // Half the file still holds the signature and header, so decoding gets under way before the
    // data runs out.
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_FALSE(texture.initWithPng(truncated.data(), truncated.size(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(texture.getPixelsWide(), 8);
    // The size alone would not reveal rows overwritten before the failure, so every byte is
    // compared.
    EXPECT_EQ(std::vector<uint8_t>(texture.getPixels().begin(), texture.getPixels().end()), before);
}
