/*
 * Evaluates a cardinal spline and drives a node along it. At start the action records the node's
 * position; each update then computes a fresh point from progress, adds the path origin and hands
 * it to moveTarget. That step compares the node with the position last set, so shifts made from
 * outside survive although the path itself ignores them.
 */
#include "engine/actions/CardinalSplineTo.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/PointArray.h"
#include "engine/scene/Node.h"

namespace engine {

Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t) {
    const size_t n = points.size();
    if (n == 0) {
        return Vec2();
    }
    // Returning the stored point at t 1 avoids rounding, so the path ends exactly there.
    if (n == 1 || t == 1.0f) {
        return points.back();
    }
    const double segments = static_cast<double>(n - 1);
    const double at = static_cast<double>(t) * segments;
    // Clamping keeps segment + 1 a valid index for t outside 0 to 1, while u runs past its range
    // to extend the curve. Four points at t 0.5 give at 1.5, so segment 1 and u 0.5.
    const size_t segment = static_cast<size_t>(std::clamp(std::floor(at), 0.0, segments - 1));
    const double u = at - static_cast<double>(segment);
    // The first and last points have no outer neighbour, so the end point itself is used twice.
    const Vec2& p0 = points[segment == 0 ? 0 : segment - 1];
    const Vec2& p1 = points[segment];
    const Vec2& p2 = points[segment + 1];
    const Vec2& p3 = points[std::min(segment + 2, n - 1)];
    // Hermite form with tangents s (p[i+1] - p[i-1]).
    const double s = (1.0 - tension) / 2.0;
    const double u2 = u * u, u3 = u2 * u;
    const double b0 = s * (-u3 + 2 * u2 - u);
    const double b1 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
    const double b2 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
    const double b3 = s * (u3 - u2);
    return Vec2(static_cast<float>(p0.x * b0 + p1.x * b1 + p2.x * b2 + p3.x * b3),
                static_cast<float>(p0.y * b0 + p1.y * b1 + p2.y * b2 + p3.y * b3));
}

CardinalSplineTo* CardinalSplineTo::create(double duration, const PointArray* points, float tension) {
    return create(duration, points ? points->getControlPoints() : std::vector<Vec2>(), tension);
}

CardinalSplineTo* CardinalSplineTo::create(double duration, const std::vector<Vec2>& points, float tension) {
    return createAutoreleased<CardinalSplineTo>(duration, points, tension);
}

bool CardinalSplineTo::init(double duration, const std::vector<Vec2>& points, float tension) {
    _points = points;
    _tension = tension;
    return initWithDuration(duration);
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(_duration, _points, _tension); }

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(_duration, std::vector<Vec2>(_points.rbegin(), _points.rend()), _tension);
}

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
    _pushed = Vec2();
}

void CardinalSplineTo::moveTarget(const Vec2& position) {
    const Vec2& current = _target->getPosition();
    if (current != _previous) {
        // The shift accumulates because each position is computed anew from the path and would
        // otherwise drop earlier pushes.
        _pushed += current - _previous;
    }
    Vec2 next = _pushed == Vec2() ? position : position + _pushed;
    _target->setPosition(next);
    _previous = next;
}

void CardinalSplineTo::update(float t) {
    if (_target && !_points.empty())
        moveTarget(pathOrigin() + cardinalSplinePoint(_points, _tension, t));
}

}  // namespace engine
