// Moves the target along a cardinal spline through control points, in equal time per segment.
// Tension 0 gives a Catmull-Rom curve, tension 1 straight lines. Ends exactly on the last point.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class PointArray;

// The point at progress t along the spline (t outside 0..1 extends the first or last segment).
Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t);

class CardinalSplineTo : public ActionInterval {
public:
    // The points are copied: changing the array later does not change the action.
    static CardinalSplineTo* create(double duration, const PointArray* points, float tension);
    static CardinalSplineTo* create(double duration, const std::vector<Vec2>& points, float tension);
    bool init(double duration, const std::vector<Vec2>& points, float tension);

    CardinalSplineTo* clone() const override;
    // The same path, from the last point back to the first.
    CardinalSplineTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const std::vector<Vec2>& getPoints() const { return _points; }
    float getTension() const { return _tension; }

protected:
    // Where the points are measured from: the origin here, the start position for relative points.
    virtual Vec2 pathOrigin() const { return Vec2(); }
    // Sets the position, keeping what other actions moved the target by since the last frame.
    void moveTarget(const Vec2& position);

    std::vector<Vec2> _points;
    float _tension = 0;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _pushed;
};

}  // namespace engine
