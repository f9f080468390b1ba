// Reads a <tileset> element (inside a TMX, or the root of a TSX file) into a tileset and the
// properties of its tiles.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "engine/plist/PlistValue.h"
#include "engine/tilemap/TMXTilesetInfo.h"

namespace engine {

// folder: the folder of the file holding the element, for its pictures. info.firstGid must be
// set; tile properties are keyed by gid.
void readTMXTileset(const pugi::xml_node& element, const std::string& folder, TMXTilesetInfo& info,
                    std::map<uint32_t, PlistValue>& tileProperties);

}  // namespace engine
