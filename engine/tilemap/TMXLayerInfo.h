// One tile layer of a Tiled map as read: its gids row by row from the top, and how it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/plist/PlistValue.h"

namespace engine {

struct TMXLayerInfo {
    std::string name;
    // In tiles.
    Size layerSize;
    // width x height gids with their flip flags; index row * width + column, row 0 at the top.
    std::vector<uint32_t> tiles;
    float opacity = 1;
    bool visible = true;
    // In pixels, y down as in the file; those of enclosing groups included.
    Vec2 offset;
    PlistValue properties = PlistValue::makeDict();

    // The size in whole tiles, 0 to the largest int whatever the floats hold.
    int getWidth() const;
    int getHeight() const;
    // The gid of a cell, flags included; 0 outside the layer.
    uint32_t getGidAt(int column, int row) const;
};

}  // namespace engine
