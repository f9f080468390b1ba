/*
 * Stores control points in a vector and keeps out-of-range indices from reaching it, by clamping
 * or by ignoring them.
 */
#include "engine/actions/PointArray.h"

#include <algorithm>

namespace engine {

PointArray* PointArray::create(size_t capacity) { return createAutoreleased<PointArray>(capacity); }

PointArray* PointArray::create(const std::vector<Vec2>& points) { return createAutoreleased<PointArray>(points); }

// Only reserves room, so count() stays 0 until points are added.
bool PointArray::init(size_t capacity) {
    _points.reserve(capacity);
    return true;
}

bool PointArray::init(const std::vector<Vec2>& points) {
    _points = points;
    return true;
}

// Clamping to the size keeps the iterator valid: index 9 in a list of three inserts at position 3,
// the end.
void PointArray::insertControlPoint(const Vec2& point, size_t index) {
    _points.insert(_points.begin() + static_cast<long>(std::min(index, _points.size())), point);
}

void PointArray::replaceControlPoint(const Vec2& point, size_t index) {
    if (index < _points.size())
        _points[index] = point;
}

void PointArray::removeControlPointAtIndex(size_t index) {
    if (index < _points.size())
        _points.erase(_points.begin() + static_cast<long>(index));
}

Vec2 PointArray::getControlPointAtIndex(size_t index) const {
    // This must come first, since size() - 1 on an empty list would wrap round to a huge index.
    if (_points.empty()) {
        return Vec2();
    }
    return _points[std::min(index, _points.size() - 1)];
}

PointArray* PointArray::clone() const { return create(_points); }

PointArray* PointArray::reverse() const {
    PointArray* reversed = clone();
    reversed->reverseInline();
    return reversed;
}

void PointArray::reverseInline() { std::reverse(_points.begin(), _points.end()); }

}  // namespace engine
