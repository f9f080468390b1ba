// Decodes the text of a tile layer's <data>: CSV, or base64 raw, zlib- or gzip-compressed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Fills gids with exactly cellCount values (flags kept), or returns false with gids emptied and
// the reason in error. encoding is "csv" or "base64"; compression "", "zlib" or "gzip".
bool decodeTileData(const std::string& encoding, const std::string& compression, const std::string& text,
                    size_t cellCount, std::vector<uint32_t>& gids, std::string& error);

}  // namespace engine
