/*
 * Turns the text of a layer's tile data into one 32-bit gid per map cell. decodeTileData picks the
 * path by encoding: CSV text is cut at commas and parsed number by number, while base64 text
 * becomes bytes, is inflated if a compression is named, and is then packed four bytes to a gid.
 * Both paths insist on the exact number of cells. A failure sets error and travels back as false,
 * and decodeTileData then drops what was gathered.
 */
#include "engine/tilemap/TMXTileData.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Base64.h"
#include "engine/base/Inflate.h"

namespace engine {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One decimal gid; values use all 32 bits because of the flags.
bool parseGid(const std::string& text, size_t begin, size_t end, uint32_t& gid) {
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    // An empty or blank field is refused, so "1,,2" fails instead of putting a 0 in the middle.
    if (begin == end) {
        return false;
    }
    uint64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        // Tested after each digit, so value is at most 0xffffffff before the next multiplication
        // and cannot overflow 64 bits: 4294967295 passes, 4294967296 fails.
        if (value > 0xffffffffu) {
            return false;
        }
    }
    gid = static_cast<uint32_t>(value);
    return true;
}

bool isBlankRange(const std::string& text, size_t begin) {
    for (size_t i = begin; i < text.size(); ++i) {
        if (!isBlank(text[i]))
            return false;
    }
    return true;
}

bool decodeCsv(const std::string& text, size_t cellCount, std::vector<uint32_t>& gids, std::string& error) {
    size_t begin = 0;
    for (;;) {
        size_t comma = text.find(',', begin);
        bool last = comma == std::string::npos;
        // Nothing after the last comma (or no text at all) is not a value.
        if (last && isBlankRange(text, begin)) {
            // "1,2," followed by a line break ends here with two gids.
            break;
        }
        uint32_t gid = 0;
        if (!parseGid(text, begin, last ? text.size() : comma, gid)) {
            error = "a CSV value is not a tile id";
            return false;
        }
        // Tested before the push, so a long text stops at its first surplus value instead of
        // growing gids.
        if (gids.size() == cellCount) {
            error = "too many tiles in CSV data";
            return false;
        }
        gids.push_back(gid);
        if (last) {
            break;
        }
        begin = comma + 1;
    }
    if (gids.size() < cellCount) {
        error = "too few tiles in CSV data";
        return false;
    }
    return true;
}

bool unpackBytes(const std::vector<uint8_t>& bytes, size_t cellCount, std::vector<uint32_t>& gids, std::string& error) {
    // 100 cells need exactly 400 bytes; the check also keeps the reads below inside the buffer.
    if (bytes.size() != cellCount * 4) {
        error =
            "tile data holds " + std::to_string(bytes.size()) + " bytes instead of " + std::to_string(cellCount * 4);
        return false;
    }
    gids.resize(cellCount);
    for (size_t i = 0; i < cellCount; ++i) {
        const uint8_t* b = &bytes[i * 4];
        // The lowest byte comes first: 01 00 00 80 gives 0x80000001, tile 1 flipped horizontally.
        gids[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                  static_cast<uint32_t>(b[3]) << 24;
    }
    return true;
}

bool decodeBase64Data(const std::string& compression, const std::string& text, size_t cellCount,
                      std::vector<uint32_t>& gids, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(text, bytes)) {
        error = "wrong base64 in tile data";
        return false;
    }
    if (compression.empty()) {
        return unpackBytes(bytes, cellCount, gids, error);
    }
    if (compression != "zlib" && compression != "gzip") {
        error = "tile data compression \"" + compression + "\" is not supported";
        return false;
    }
    std::vector<uint8_t> inflated;
    std::string reason;
    // One byte more than needed is enough to tell that there is too much.
    if (!inflateBytes(bytes.data(), bytes.size(), inflated, cellCount * 4 + 1, reason)) {
        error = "broken " + compression + " stream in tile data (" + reason + ")";
        return false;
    }
    // With 100 cells the limit is 401 bytes, so a surplus byte shows up here as a wrong size.
    return unpackBytes(inflated, cellCount, gids, error);
}

}  // namespace

bool decodeTileData(const std::string& encoding, const std::string& compression, const std::string& text,
                    size_t cellCount, std::vector<uint32_t>& gids, std::string& error) {
    // decodeCsv appends and compares gids.size() with the cell count, so values left from before
    // would count as tiles.
    gids.clear();
    bool decoded = false;
    if (encoding == "csv") {
        // Each value takes at least two characters with its comma; short text reserves little.
        gids.reserve(std::min(cellCount, text.size() / 2 + 1));
        decoded = decodeCsv(text, cellCount, gids, error);
    } else if (encoding == "base64") {
        decoded = decodeBase64Data(compression, text, cellCount, gids, error);
    } else {
        error = "tile data encoding \"" + encoding + "\" is not supported";
    }
    // CSV can fail with some values already stored; the caller gets none of them.
    if (!decoded) {
        gids.clear();
    }
    return decoded;
}

}  // namespace engine
