/*
 * Turns the ray hits of a swipe into one entry and one exit point per sprite, kept on the sprite
 * in body-local coordinates so they stay right while the body moves. A sprite's first hit sets the
 * entry and a later hit the exit. When both lie along one edge, the later hit becomes a new entry
 * instead.
 */
#include "games/physics/RaycastCallback.h"

#include <cmath>

#include "engine/platform/Director.h"
#include "games/physics/PolygonSprite.h"

namespace {

// Compared with a cross product, so it bounds an area and not a distance: the longer the edge, the
// closer a point must lie.
constexpr float kOnLine = 1e-5f;

// The cross product is zero on the edge's infinite line, so points beyond its two ends pass as
// well.
bool onEdgeLine(const b2Vec2& a, const b2Vec2& b, const b2Vec2& p) {
    const b2Vec2 e = a - b;
    return std::fabs((a.y - p.y) * e.x - e.y * (a.x - p.x)) <= kOnLine;
}

// True when entry and exit lie on the line of one edge that holds the entry: the swipe only grazed it.
bool grazesOneEdge(const b2Fixture* fixture, const b2Vec2& entry, const b2Vec2& exit) {
    if (fixture->GetType() != b2Shape::e_polygon) {
        return false;
    }
    const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
    for (int i = 0; i < shape->m_count; ++i) {
        const b2Vec2& a = shape->m_vertices[i];
        const b2Vec2& b = shape->m_vertices[(i + 1) % shape->m_count];
        if (onEdgeLine(a, b, entry)) {
            return onEdgeLine(a, b, exit);
        }
    }
    return false;
}

// A negative product means the centre lies between the points on that axis: with centre x 0, entry
// x -1 and exit x 2 give -2, so true.
bool oppositeSides(const b2Vec2& entry, const b2Vec2& exit, const b2Vec2& centre) {
    return (entry.x - centre.x) * (exit.x - centre.x) < 0 || (entry.y - centre.y) * (exit.y - centre.y) < 0;
}

}  // namespace

double RaycastCallback::now() { return engine::Director::getInstance()->getTime(); }

float RaycastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) {
    b2Body* body = fixture->GetBody();
    auto* sprite = reinterpret_cast<PolygonSprite*>(body->GetUserData().pointer);
    if (!sprite) {
        return 1;
    }
    const b2Vec2 local = body->GetLocalPoint(point);
    if (!sprite->sliceEntered) {
        sprite->sliceEntered = true;
        sprite->entryPoint = local;
        // Holds the moment of expiry, not of entry: a hit at 12.0 s stores 13.0.
        sprite->sliceEntryTime = now() + kEntryLifetime;
        return 1;
    }
    if (sprite->sliceExited) {
        return 1;
    }
    sprite->exitPoint = local;
    if (!oppositeSides(sprite->entryPoint, sprite->exitPoint, sprite->centroid) &&
        grazesOneEdge(body->GetFixtureList(), sprite->entryPoint, sprite->exitPoint)) {
        sprite->entryPoint = sprite->exitPoint;
        sprite->sliceEntryTime = now() + kEntryLifetime;
        return 1;
    }
    sprite->sliceExited = true;
    return 1;
}
