/*
 * Works out the rectangle an object covers from its shape, and finds objects by name with a linear
 * scan.
 */
#include "engine/tilemap/TMXObjectGroup.h"

#include <algorithm>

namespace engine {

Rect TMXObject::getBounds() const {
    switch (shape) {
        case Shape::TILE:
            return Rect(position, size);
        case Shape::POLYGON:
        case Shape::POLYLINE: {
            if (points.empty()) {
                return Rect(position, Size());
            }
            // Starting from the first point rather than from 0 keeps the object's origin out of
            // the box when no point lies there: x values 5 and 9 give a width of 4, not 9.
            float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
            for (const Vec2& p : points) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
            return Rect(position.x + minX, position.y + minY, maxX - minX, maxY - minY);
        }
        default:
            // (x, y) is the top-left corner; the rectangle hangs down from it.
            return Rect(position.x, position.y - size.height, size.width, size.height);
    }
}

const TMXObject* TMXObjectGroup::getObject(const std::string& objectName) const {
    for (const TMXObject& object : objects) {
        if (object.name == objectName) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace engine
