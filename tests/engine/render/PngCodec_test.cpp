/*
 * Encodes generated pictures to PNG and decodes them again, in memory and through a file.
 * Straight-alpha pixels must come back exactly, premultiplied ones within rounding, and bad input
 * must be refused without touching the image. gradient() supplies the pictures for the exact
 * comparisons, and the encoding tests run at both efforts because each must give the same pixels.
 */
#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {
void gradient(Image& image, int width, int height) {
    image.init(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256 in wide pictures: at x = 300 alpha is -5745, stored as
            // 143. Alpha is odd for every x, so no pixel is fully clear and no colour can be lost
            // behind a zero alpha.
            image.setPixel(x, y, Color4B(uint8_t(x * 40), uint8_t(y * 60), uint8_t(x + y), uint8_t(255 - x * 20)));
        }
    }
}
}  // namespace

// Both efforts give a whole PNG of the same pixels, small pictures and ones of many rows alike.
TEST(PngCodec, EncodeDecodeRoundTripKeepsEveryPixel) {
    for (PngCodec::Effort effort : {PngCodec::Effort::smallest, PngCodec::Effort::quickest}) {
        for (const auto& size : {std::pair<int, int>(6, 4), std::pair<int, int>(300, 700)}) {
            Image original;
            gradient(original, size.first, size.second);
            std::vector<uint8_t> bytes;
            std::string error;
            ASSERT_TRUE(PngCodec::encode(original, bytes, error, effort)) << error;
            EXPECT_TRUE(PngCodec::isPng(bytes.data(), bytes.size()));
            Image decoded;
            ASSERT_TRUE(PngCodec::decode(bytes.data(), bytes.size(), decoded, error)) << error;
            EXPECT_EQ(decoded.getWidth(), size.first);
            EXPECT_EQ(decoded.getHeight(), size.second);
            EXPECT_FALSE(decoded.isPremultipliedAlpha());
            // Compares the whole buffer, so one wrong byte in any row fails.
            EXPECT_EQ(decoded.data(), original.data()) << static_cast<int>(effort) << " " << size.second;
        }
    }
}

TEST(PngCodec, PremultipliedImagesAreWrittenWithStraightAlpha) {
    for (PngCodec::Effort effort : {PngCodec::Effort::smallest, PngCodec::Effort::quickest}) {
        Image image;
        image.init(2, 1);
        image.setPixel(0, 0, Color4B(200, 100, 50, 128));
        image.setPixel(1, 0, Color4B(9, 9, 9, 0));
        image.premultiplyAlpha();
        // 200 * 128 / 255 is about 100.4, stored as 100; the clear pixel loses its colour
        // altogether.
        EXPECT_EQ(image.getPixel(0, 0).r, 100);
        EXPECT_EQ(image.getPixel(1, 0).r, 0);
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(PngCodec::encode(image, bytes, error, effort));
        Image back;
        ASSERT_TRUE(back.initWithImageData(bytes.data(), bytes.size()));
        Color4B p = back.getPixel(0, 0);
        // Dividing the alpha out again gives 100 * 255 / 128, about 199, hence the tolerance of 2.
        // Alpha itself is not scaled and must be exact.
        EXPECT_NEAR(p.r, 200, 2);
        EXPECT_NEAR(p.g, 100, 2);
        EXPECT_NEAR(p.b, 50, 2);
        EXPECT_EQ(p.a, 128);
    }
}

TEST(PngCodec, BrokenBytesAreRefusedAndLeaveTheImageAlone) {
    // The bare file names below are looked up under this root.
    FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
    for (const char* name : {"truncated.png", "notpng.png"}) {
        Image image;
        image.init(1, 1);
        std::string error;
        EXPECT_FALSE(image.initWithImageFile(name, &error)) << name;
        EXPECT_FALSE(error.empty());
        // The width of 1 set before the failed load shows that the image kept its old content.
        EXPECT_EQ(image.getWidth(), 1);
    }
    // An image that was never given a size has nothing to encode, whichever effort is asked for.
    Image empty;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(PngCodec::encode(empty, bytes, error));
    EXPECT_FALSE(PngCodec::encode(empty, bytes, error, PngCodec::Effort::quickest));
}

TEST(PngCodec, SaveWritesAPictureAndTracesItsPath) {
    // Named by process: several builds may run their tests at once.
    std::string path =
        (std::filesystem::temp_directory_path() / ("tula_png_save_test_" + std::to_string(getpid()) + ".png")).string();
    Image image;
    gradient(image, 3, 3);
    // Starts capturing before the save, so that exactly one "file" line is expected.
    TraceCapture trace;
    ASSERT_TRUE(image.saveToFile(path));
    EXPECT_EQ(trace.texts("file"), std::vector<std::string>{path});
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.data(), image.data());
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove(path);
    EXPECT_FALSE(image.saveToFile("/nonexistent-folder/x.png"));
}
