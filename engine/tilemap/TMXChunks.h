// Infinite Tiled maps keep their layers in chunks anywhere on an unbounded grid; they read as a
// fixed map that covers every chunk of every tile layer.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A rectangle of tiles; x grows right and y down, as in the file.
struct TMXTileRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// The rectangle the chunks of every tile layer below root cover (groups nested up to maxDepth).
TMXTileRect findChunkBounds(const pugi::xml_node& root, int maxDepth);

// Fills tiles (bounds.width x bounds.height, row by row from the top) from the chunks of one
// <data>; false, with the reason in error, when the bounds hold more than maxCells, a chunk lies
// outside them or cannot be decoded. Chunks without area are skipped.
bool readChunks(const pugi::xml_node& data, const TMXTileRect& bounds, size_t maxCells, std::vector<uint32_t>& tiles,
                std::string& error);

}  // namespace engine
