/*
 * Runs decodeTileData on the text of a data element and compares the gids or the error with a
 * table. The text is decoded by its encoding, inflated if compressed, and must yield exactly one
 * 32-bit gid per cell, flag bits included. On failure the function returns false, empties the
 * output and explains itself in the error string.
 */
#include "engine/tilemap/TMXTileData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// The decor layer of the documented 4 x 3 example map.
const std::vector<uint32_t> kDecor = {0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0x40000012};

// An empty gids list doubles as the mark of a case that must fail; error is compared just for
// those.
struct DecodeCase {
    const char* label;
    const char* encoding;
    const char* compression;
    std::string text;
    std::vector<uint32_t> gids;  // empty: must fail
    const char* error;
};

TEST(TMXTileData, DecodesEveryEncodingOrSaysWhyNot) {
    // The layer has 12 cells, so raw data must be 12 * 4 = 48 bytes. In CSV, 1073741842 is
    // 0x40000000 + 18, the flipped gid 18. Gzip data labelled zlib still decodes, so the label
    // does not decide between those two formats.
    const DecodeCase cases[] = {
        {"csv over lines", "csv", "", "0,0,0,0,\n 0,17,0,0,\r\n0,0,0,1073741842\n", kDecor, ""},
        {"csv with a trailing comma", "csv", "", "0,0,0,0,0,17,0,0,0,0,0,1073741842,", kDecor, ""},
        {"base64", "base64", "", "\n   AAAAAAAAAAAAAAAAAAAAAAAAAAARAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAASAABA\n  ", kDecor,
         ""},
        {"base64 zlib", "base64", "zlib", " eNpjYMAEggzYgRADgwMAApQAZA== ", kDecor, ""},
        {"base64 gzip", "base64", "gzip", "H4sIAAAAAAACA2NgwASCDNiBEAODAwDcQa5kMAAAAA==", kDecor, ""},
        {"all flags",
         "csv",
         "",
         "4294967295,0,0,0,0,0,0,0,0,0,0,0",
         {0xffffffffu, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         ""},
        {"csv too few", "csv", "", "0,0,0", {}, "too few tiles in CSV data"},
        {"csv too many", "csv", "", "0,0,0,0,0,0,0,0,0,0,0,0,0", {}, "too many tiles in CSV data"},
        {"csv empty value", "csv", "", "0,0,,0,0,0,0,0,0,0,0,0", {}, "a CSV value is not a tile id"},
        {"csv word", "csv", "", "0,0,x,0,0,0,0,0,0,0,0,0", {}, "a CSV value is not a tile id"},
        {"csv past 32 bits", "csv", "", "4294967296,0,0,0,0,0,0,0,0,0,0,0", {}, "a CSV value is not a tile id"},
        {"csv negative", "csv", "", "-1,0,0,0,0,0,0,0,0,0,0,0", {}, "a CSV value is not a tile id"},
        {"wrong base64", "base64", "zlib", "eNpjYMAEgg*ZgRADgwMAApQAZA==", {}, "wrong base64 in tile data"},
        {"short raw data", "base64", "", "AAAAAAAAAAAAAAAA", {}, "tile data holds 12 bytes instead of 48"},
        {"zlib cut short",
         "base64",
         "zlib",
         "eNpjYMAEggzYgRAD",
         {},
         "broken zlib stream in tile data (compressed data is truncated)"},
        {"gzip named zlib still inflates", "base64", "zlib", "H4sIAAAAAAACA2NgwASCDNiBEAODAwDcQa5kMAAAAA==", kDecor,
         ""},
        {"zstd", "base64", "zstd", "KLUv/QBYAAA=", {}, "tile data compression \"zstd\" is not supported"},
        {"unknown encoding", "hex", "", "00", {}, "tile data encoding \"hex\" is not supported"},
    };
    for (const DecodeCase& c : cases) {
        // Starts with a leftover value, so a failed decode that does not clear the output is
        // noticed.
        std::vector<uint32_t> gids = {99};
        std::string error;
        bool ok = decodeTileData(c.encoding, c.compression, c.text, 12, gids, error);
        EXPECT_EQ(ok, !c.gids.empty()) << c.label;
        EXPECT_EQ(gids, c.gids) << c.label;
        if (c.gids.empty()) {
            EXPECT_EQ(error, c.error) << c.label;
        }
    }
}

TEST(TMXTileData, InflatedDataLongerThanTheLayerIsRefused) {
    // 13 gids of zlib data for a layer of 12 cells.
    std::vector<uint32_t> gids;
    std::string error;
    EXPECT_FALSE(decodeTileData("base64", "zlib", "eJxjYCAdAAAANAAB", 12, gids, error));
    EXPECT_TRUE(gids.empty());
    // The limit is one byte more than the 48 needed, which is enough to notice a surplus without
    // inflating all 13 * 4 = 52 bytes.
    EXPECT_EQ(error, "broken zlib stream in tile data (inflated data is larger than 49 bytes)");
}

}  // namespace
