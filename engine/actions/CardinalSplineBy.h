// A cardinal spline whose control points are offsets from where the target starts.
#pragma once

#include "engine/actions/CardinalSplineTo.h"

namespace engine {

class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(double duration, const PointArray* points, float tension);
    static CardinalSplineBy* create(double duration, const std::vector<Vec2>& points, float tension);

    CardinalSplineBy* clone() const override;
    // The same path back, its offsets measured from where this one ends.
    CardinalSplineBy* reverse() const override;

protected:
    Vec2 pathOrigin() const override { return _start; }
};

}  // namespace engine
