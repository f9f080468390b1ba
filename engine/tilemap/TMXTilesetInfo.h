// One tileset of a Tiled map: its tile size, its picture (or a picture per tile) and its gid range.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

struct TMXTileImage {
    // As written in the file, and resolved against the folder of the file that names it.
    std::string source;
    std::string path;
    Size size;
};

struct TMXTilesetInfo {
    std::string name;
    // The gid of local tile 0.
    uint32_t firstGid = 1;
    Size tileSize;
    float spacing = 0;
    float margin = 0;
    int columns = 0;
    int tileCount = 0;
    // The picture all tiles are cut from; empty source for image-collection tilesets.
    TMXTileImage image;
    // Image-collection tilesets: a picture of its own per local id.
    std::map<uint32_t, TMXTileImage> tileImages;
    // Drawing offset in pixels, y down as in the file.
    Vec2 tileOffset;

    // Whether the gid (flags cleared) names one of this tileset's tiles.
    bool holds(uint32_t gid) const;
    // The rectangle of a local tile in the tileset's picture, in pixels from its top-left.
    Rect getRectForLocalId(uint32_t localId) const;
    // Fills columns and the tile count from the picture where the file left them out.
    void completeFromImage();
};

// The tileset a gid (flags cleared first) belongs to: the one with the largest firstGid not above
// it, if that tileset holds it. Null for 0 and for gids of no tileset.
const TMXTilesetInfo* findTilesetForGid(const std::vector<TMXTilesetInfo>& tilesets, uint32_t gid);

}  // namespace engine
