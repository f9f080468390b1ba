// An ordered list of control points for spline actions.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class PointArray : public Ref {
public:
    static PointArray* create(size_t capacity = 0);
    static PointArray* create(const std::vector<Vec2>& points);
    bool init(size_t capacity);
    bool init(const std::vector<Vec2>& points);

    void addControlPoint(const Vec2& point) { _points.push_back(point); }
    // An index past the end appends.
    void insertControlPoint(const Vec2& point, size_t index);
    // Out-of-range indices are ignored.
    void replaceControlPoint(const Vec2& point, size_t index);
    void removeControlPointAtIndex(size_t index);
    // The point at index, clamped to the list (the origin for an empty list).
    Vec2 getControlPointAtIndex(size_t index) const;
    size_t count() const { return _points.size(); }
    const std::vector<Vec2>& getControlPoints() const { return _points; }

    PointArray* clone() const;
    // A new list with the points in reverse order.
    PointArray* reverse() const;
    void reverseInline();

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
