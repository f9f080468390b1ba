/*
 * Filters raw outlines into polygons Box2D accepts and builds bodies from them. Points pass
 * through welding, gift wrapping and then corner and area checks; a failure at any stage gives
 * size 0, which setSafePolygonShape turns into false and createSafePolygonBody into null. No body
 * is created before the shape has passed.
 */
#include "games/physics/SafePolygon.h"

#include <cmath>
#include <vector>

namespace {

// Keeps the first of any points closer than the slop, so the order of the rest is unchanged. One
// NaN or infinite coordinate empties the result, which the caller then rejects as too few points.
std::vector<b2Vec2> weldPoints(const b2Vec2* points, int count) {
    std::vector<b2Vec2> unique;
    unique.reserve(static_cast<size_t>(count));
    const float slopSquared = b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return {};
        }
        bool close = false;
        for (const b2Vec2& q : unique) {
            if (b2DistanceSquared(p, q) < slopSquared) {
                close = true;
                break;
            }
        }
        if (!close) {
            unique.push_back(p);
        }
    }
    return unique;
}

// Gift wrapping from the rightmost point, dropping collinear points, as Box2D does.
std::vector<b2Vec2> convexHull(const std::vector<b2Vec2>& ps) {
    const int n = static_cast<int>(ps.size());
    int i0 = 0;
    for (int i = 1; i < n; ++i) {
        // The rightmost point, the lowest one on a tie, is certain to be a hull corner, so the
        // wrap can start and end there.
        if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) {
            i0 = i;
        }
    }
    std::vector<b2Vec2> hull;
    int ih = i0;
    // A closed hull needs at most n steps; the guard ends the loop if rounding keeps the wrap from
    // returning to i0, and the empty result is rejected.
    for (int guard = 0; guard <= n; ++guard) {
        hull.push_back(ps[static_cast<size_t>(ih)]);
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[static_cast<size_t>(ie)] - ps[static_cast<size_t>(ih)];
            const b2Vec2 v = ps[static_cast<size_t>(j)] - ps[static_cast<size_t>(ih)];
            const float c = b2Cross(r, v);
            // A negative cross product means j lies clockwise of the current candidate, so it is
            // further out. On a tie the farther point wins, which skips collinear points between.
            if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) {
                ie = j;
            }
        }
        ih = ie;
        if (ie == i0) {
            return hull;
        }
    }
    return {};
}

// Shoelace sum, positive for counter-clockwise order. The unit square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and gives 1.
float polygonArea(const std::vector<b2Vec2>& ps) {
    float area = 0;
    for (size_t i = 0; i < ps.size(); ++i) {
        area += b2Cross(ps[i], ps[(i + 1) % ps.size()]);
    }
    return area * 0.5f;
}

// Box2D drops hull points on a line with their neighbours; a hull that keeps fewer than 3 asserts.
bool hasThreeCorners(const std::vector<b2Vec2>& hull) {
    int corners = 0;
    const size_t n = hull.size();
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2 e1 = hull[i] - hull[(i + n - 1) % n];
        const b2Vec2 e2 = hull[(i + 1) % n] - hull[i];
        // Dividing both sides by the two lengths leaves the sine of the turn, so the test doesn't
        // depend on the polygon's size.
        if (b2Cross(e1, e2) > b2_epsilon * e1.Length() * e2.Length()) {
            ++corners;
        }
    }
    return corners >= 3;
}

}  // namespace

// The count is checked before welding, so nine points are refused even if two of them would merge.
// The hull can't outgrow its input, so out has room for it.
int safeConvexPolygon(const b2Vec2* points, int count, b2Vec2 out[b2_maxPolygonVertices]) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        return 0;
    }
    const std::vector<b2Vec2> unique = weldPoints(points, count);
    if (unique.size() < 3) {
        return 0;
    }
    const std::vector<b2Vec2> hull = convexHull(unique);
    if (hull.size() < 3 || !hasThreeCorners(hull) || polygonArea(hull) <= kMinimumPolygonArea) {
        return 0;
    }
    for (size_t i = 0; i < hull.size(); ++i) {
        out[i] = hull[i];
    }
    return static_cast<int>(hull.size());
}

bool setSafePolygonShape(b2PolygonShape& shape, const b2Vec2* points, int count) {
    b2Vec2 hull[b2_maxPolygonVertices];
    const int n = safeConvexPolygon(points, count, hull);
    if (n < 3) {
        return false;
    }
    shape.Set(hull, n);
    return shape.m_count >= 3;
}

b2Body* createSafePolygonBody(b2World* world, const b2Vec2& position, float angle, const b2Vec2* points, int count,
                              float density, float friction, float restitution, PolygonBodyFilter filter) {
    b2PolygonShape shape;
    // The shape is tested before CreateBody, so a bad outline leaves no empty body in the world.
    if (!world || !setSafePolygonShape(shape, points, count)) {
        return nullptr;
    }
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = position;
    bodyDef.angle = angle;
    b2Body* body = world->CreateBody(&bodyDef);
    const bool solid = filter == PolygonBodyFilter::solid;
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.density = density;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    fixtureDef.isSensor = !solid;
    // Zero category and mask bits match no other fixture, so a sensor body reports no contacts,
    // yet ray casts still reach it because Box2D doesn't filter them.
    fixtureDef.filter.categoryBits = solid ? 1 : 0;
    fixtureDef.filter.maskBits = solid ? 0xFFFF : 0;
    fixtureDef.filter.groupIndex = 0;
    // CreateFixture clones the shape, so the local one may go out of scope.
    body->CreateFixture(&fixtureDef);
    return body;
}
