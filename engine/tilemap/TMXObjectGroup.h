// An object group of a Tiled map: named shapes and points with their properties.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/plist/PlistValue.h"

namespace engine {

// Positions are in the map node's space (pixels, origin at the map's bottom-left, y up), group
// offsets included.
struct TMXObject {
    enum class Shape { RECTANGLE, ELLIPSE, POINT, POLYGON, POLYLINE, CAPSULE, TEXT, TILE };

    int id = 0;
    std::string name;
    // The object's class ("type" before Tiled 1.9).
    std::string type;
    Shape shape = Shape::RECTANGLE;
    // The object's (x, y): the top-left corner of rectangles, ellipses and texts, the bottom-left
    // corner of tile objects, the first point's origin for polygons and polylines.
    Vec2 position;
    Size size;
    // Degrees clockwise around position.
    float rotation = 0;
    // Tile objects: the gid without flags, and the flags.
    uint32_t gid = 0;
    uint32_t flags = 0;
    bool visible = true;
    // Polygons and polylines: points relative to position, y up.
    std::vector<Vec2> points;
    // Text objects: the text.
    std::string text;
    PlistValue properties = PlistValue::makeDict();

    // The unrotated rectangle the object covers.
    Rect getBounds() const;
};

class TMXObjectGroup {
public:
    std::string name;
    // In pixels, y down as in the file.
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
    PlistValue properties = PlistValue::makeDict();
    std::vector<TMXObject> objects;

    const std::string& getGroupName() const { return name; }
    const std::vector<TMXObject>& getObjects() const { return objects; }
    // The first object of that name, or null.
    const TMXObject* getObject(const std::string& objectName) const;
    const PlistValue& getProperty(const std::string& key) const { return properties.get(key); }
};

}  // namespace engine
