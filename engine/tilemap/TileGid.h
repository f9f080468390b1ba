// Global tile ids of Tiled maps: the id of a tileset's tile, with flip flags in its top bits.
#pragma once

#include <cstdint>

namespace engine {

enum TileFlag : uint32_t {
    TILE_FLIPPED_HORIZONTALLY = 0x80000000u,
    TILE_FLIPPED_VERTICALLY = 0x40000000u,
    // x and y swapped, drawn before the other two flips.
    TILE_FLIPPED_DIAGONALLY = 0x20000000u,
    // Only hexagonal maps use it, but it is cleared on every map.
    TILE_ROTATED_HEXAGONAL_120 = 0x10000000u,
    TILE_FLAGS_MASK = 0xf0000000u,
};

inline uint32_t tileGidWithoutFlags(uint32_t gid) { return gid & ~static_cast<uint32_t>(TILE_FLAGS_MASK); }
inline uint32_t tileGidFlags(uint32_t gid) { return gid & static_cast<uint32_t>(TILE_FLAGS_MASK); }

}  // namespace engine
