/*
 * Packs a text with zlib itself and checks that the engine recognises the wrapper, restores the
 * text and refuses damaged or oversized input. deflated() makes the input for both tests. A failed
 * inflateBytes() must leave a message in error and nothing in out.
 */
#include "engine/base/Inflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Compresses with a zlib (windowBits 15) or gzip (31) wrapper.
std::vector<uint8_t> deflated(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() needs the initialised stream; with this much room a single deflate() call
    // with Z_FINISH can write everything.
    std::vector<uint8_t> out(deflateBound(&stream, text.size()) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The length lies between the two size limits used below: under 1 << 20, but over 4000.
const std::string kText(5000, 'x');

TEST(InflateTest, TellsTheWrapperAndInflatesBoth) {
    for (int windowBits : {15, 31}) {
        std::vector<uint8_t> packed = deflated(kText, windowBits);
        EXPECT_EQ(detectCompression(packed.data(), packed.size()),
                  windowBits == 15 ? Compression::zlib : Compression::gzip);
        std::vector<uint8_t> out;
        std::string error;
        ASSERT_TRUE(inflateBytes(packed.data(), packed.size(), out, 1 << 20, error)) << error;
        EXPECT_EQ(std::string(out.begin(), out.end()), kText);
    }
    const uint8_t png[] = {0x89, 'P', 'N', 'G'};
    EXPECT_EQ(detectCompression(png, sizeof png), Compression::none);
    // One byte is too short to tell a wrapper by.
    EXPECT_EQ(detectCompression(png, 1), Compression::none);
}

TEST(InflateTest, RefusesTruncatedBrokenAndOversizedStreams) {
    std::vector<uint8_t> packed = deflated(kText, 31);
    std::vector<uint8_t> truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    std::vector<uint8_t> broken = packed;
    // A plain gzip header takes ten bytes, so these two lie in the compressed data behind it and
    // the wrapper is still recognised.
    broken[12] ^= 0xFF;
    broken[13] ^= 0xFF;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t maxSize;
    };
    for (const Case& c :
         {Case{"truncated", truncated, 1 << 20}, Case{"broken", broken, 1 << 20}, Case{"too large", packed, 4000}}) {
        // Starts out filled, so that the check for an empty result shows that a failed call clears
        // it.
        std::vector<uint8_t> out{1, 2, 3};
        std::string error;
        EXPECT_FALSE(inflateBytes(c.bytes.data(), c.bytes.size(), out, c.maxSize, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
}

}  // namespace
