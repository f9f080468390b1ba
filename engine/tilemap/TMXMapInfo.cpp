/*
 * Answers gid lookups for a map's tilesets and tile properties.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include "engine/tilemap/TileGid.h"

namespace engine {

const TMXTilesetInfo* TMXMapInfo::getTilesetForGid(uint32_t gid) const { return findTilesetForGid(tilesets, gid); }

const PlistValue& TMXMapInfo::getPropertiesForGid(uint32_t gid) const {
    // Static, so the reference returned for a failed lookup stays valid after the call.
    static const PlistValue none;
    auto it = tileProperties.find(tileGidWithoutFlags(gid));
    return it == tileProperties.end() ? none : it->second;
}

}  // namespace engine
