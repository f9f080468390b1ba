// Reads an <objectgroup> of a Tiled map, converting object places to the map node's space.
#pragma once

#include <pugixml.hpp>

#include "engine/base/Vec2.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

// offset: the offsets of enclosing groups (pixels, y down); mapHeight: the map's height in pixels.
TMXObjectGroup readTMXObjectGroup(const pugi::xml_node& element, const Vec2& offset, float mapHeight);

}  // namespace engine
