/*
 * Builds splines from offsets, which the inherited update adds to the start position through
 * pathOrigin.
 */
#include "engine/actions/CardinalSplineBy.h"

#include "engine/actions/PointArray.h"

namespace engine {

CardinalSplineBy* CardinalSplineBy::create(double duration, const PointArray* points, float tension) {
    return create(duration, points ? points->getControlPoints() : std::vector<Vec2>(), tension);
}

CardinalSplineBy* CardinalSplineBy::create(double duration, const std::vector<Vec2>& points, float tension) {
    return createAutoreleased<CardinalSplineBy>(duration, points, tension);
}

CardinalSplineBy* CardinalSplineBy::clone() const { return create(_duration, _points, _tension); }

CardinalSplineBy* CardinalSplineBy::reverse() const {
    std::vector<Vec2> back;
    if (!_points.empty()) {
        const Vec2 last = _points.back();
        // Subtracting the last offset makes the old end the new origin: (0,0), (10,0), (10,5)
        // turns into (0,0), (0,-5), (-10,-5).
        for (auto it = _points.rbegin(); it != _points.rend(); ++it)
            back.push_back(*it - last);
    }
    return create(_duration, back, _tension);
}

}  // namespace engine
