// A Tiled map as read from its TMX file: sizes, tilesets, tile layers, object groups, properties.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/plist/PlistValue.h"
#include "engine/tilemap/TMXLayerInfo.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTilesetInfo.h"

namespace engine {

struct TMXMapInfo {
    std::string orientation = "orthogonal";
    // In tiles.
    Size mapSize;
    // The grid cell, in pixels.
    Size tileSize;
    PlistValue properties = PlistValue::makeDict();
    // In ascending firstGid.
    std::vector<TMXTilesetInfo> tilesets;
    // Tile layers in drawing order, the first at the bottom; those inside groups flattened.
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroup> objectGroups;
    // Tile properties by gid (firstGid + local id).
    std::map<uint32_t, PlistValue> tileProperties;

    // The map's size in pixels.
    Size getPixelSize() const { return Size(mapSize.width * tileSize.width, mapSize.height * tileSize.height); }
    // The tileset a gid (flags cleared first) belongs to, or null for 0 and gids of no tileset.
    const TMXTilesetInfo* getTilesetForGid(uint32_t gid) const;
    // The properties of a tile (flags cleared first); a none value when it has none.
    const PlistValue& getPropertiesForGid(uint32_t gid) const;
};

}  // namespace engine
