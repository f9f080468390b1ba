/*
 * Turns object elements into TMXObjects, flipping the file's downward y into the map node's upward
 * y. The group reader adds its own offset to the inherited one and hands the sum, with the map's
 * height, to the object reader, so each object is placed without reference to its group. The gid
 * is read before the shape is chosen, because a gid outranks the child elements.
 */
#include "engine/tilemap/TMXObjectReader.h"

#include <cstdlib>
#include <cstring>

#include "engine/tilemap/TMXAttributes.h"
#include "engine/tilemap/TMXPropertyReader.h"
#include "engine/tilemap/TileGid.h"

namespace engine {

namespace {

// "x,y x,y ..." relative to the object, y down; returned y up.
std::vector<Vec2> readPoints(const char* text) {
    std::vector<Vec2> points;
    const char* cursor = text;
    for (;;) {
        char* end = nullptr;
        float x = std::strtof(cursor, &end);
        // A missing number or comma ends the list and keeps the pairs read so far. The space
        // between pairs needs no handling, since strtof skips it.
        if (end == cursor || *end != ',')
            break;
        cursor = end + 1;
        float y = std::strtof(cursor, &end);
        if (end == cursor)
            break;
        // Points are relative, so changing the sign is enough here: "0,0 16,8" gives (0, 0) and
        // (16, -8).
        points.emplace_back(x, -y);
        cursor = end;
    }
    return points;
}

// Needs out.gid to be set already. Besides choosing the shape it fills out.points or out.text for
// the shapes that have them; an object without a known child element is a rectangle.
TMXObject::Shape readShape(const pugi::xml_node& object, TMXObject& out) {
    if (out.gid != 0)
        return TMXObject::Shape::TILE;
    if (object.child("ellipse"))
        return TMXObject::Shape::ELLIPSE;
    if (object.child("point"))
        return TMXObject::Shape::POINT;
    if (object.child("capsule"))
        return TMXObject::Shape::CAPSULE;
    if (pugi::xml_node polygon = object.child("polygon")) {
        out.points = readPoints(polygon.attribute("points").value());
        return TMXObject::Shape::POLYGON;
    }
    if (pugi::xml_node polyline = object.child("polyline")) {
        out.points = readPoints(polyline.attribute("points").value());
        return TMXObject::Shape::POLYLINE;
    }
    if (pugi::xml_node text = object.child("text")) {
        out.text = text.text().get();
        return TMXObject::Shape::TEXT;
    }
    return TMXObject::Shape::RECTANGLE;
}

TMXObject readObject(const pugi::xml_node& object, const Vec2& offset, float mapHeight) {
    TMXObject out;
    out.id = readIntAttribute(object, "id", 0);
    out.name = object.attribute("name").value();
    // A type attribute wins over class even when it is empty, as only its presence is tested.
    out.type = object.attribute("type") ? object.attribute("type").value() : object.attribute("class").value();
    uint32_t gid = readGidAttribute(object, "gid");
    out.gid = tileGidWithoutFlags(gid);
    out.flags = tileGidFlags(gid);
    out.shape = readShape(object, out);
    float x = readFloatAttribute(object, "x", 0) + offset.x;
    float y = readFloatAttribute(object, "y", 0) + offset.y;
    // On a map 320 pixels high, an object at y 32 in a group offset by 8 lands at 320 - 40 = 280.
    out.position = Vec2(x, mapHeight - y);
    out.size.width = readFloatAttribute(object, "width", 0);
    out.size.height = readFloatAttribute(object, "height", 0);
    out.rotation = readFloatAttribute(object, "rotation", 0);
    out.visible = readFlagAttribute(object, "visible", true);
    out.properties = readTMXProperties(object);
    return out;
}

}  // namespace

TMXObjectGroup readTMXObjectGroup(const pugi::xml_node& element, const Vec2& offset, float mapHeight) {
    TMXObjectGroup group;
    group.name = element.attribute("name").value();
    group.offset = offset + Vec2(readFloatAttribute(element, "offsetx", 0), readFloatAttribute(element, "offsety", 0));
    group.opacity = readFloatAttribute(element, "opacity", 1);
    group.visible = readFlagAttribute(element, "visible", true);
    group.properties = readTMXProperties(element);
    for (const pugi::xml_node& object : element.children("object")) {
        group.objects.push_back(readObject(object, group.offset, mapHeight));
    }
    return group;
}

}  // namespace engine
