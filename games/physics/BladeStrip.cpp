/*
 * Finds the strip's edge points by laying the segment flat along +x from p1, offsetting its end by
 * w up and down, and turning both about p1 by the segment's angle. Equal points give length 0 and
 * angle 0, so the pair then lies straight above and below p1.
 */
#include "games/physics/BladeStrip.h"

#include <cmath>

namespace {
constexpr float kEpsilon = 1e-5f;
constexpr float kPi = 3.14159265358979f;

engine::Vec2 rotateAbout(const engine::Vec2& p, const engine::Vec2& centre, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float dx = p.x - centre.x;
    const float dy = p.y - centre.y;
    return engine::Vec2(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}
}  // namespace

float bladeSegmentAngle(const engine::Vec2& p1, const engine::Vec2& p2) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    if (std::fabs(dx) <= kEpsilon && std::fabs(dy) <= kEpsilon) {
        return 0;
    }
    if (std::fabs(dx) <= kEpsilon) {
        return dy > 0 ? kPi / 2 : -kPi / 2;
    }
    if (std::fabs(dy) <= kEpsilon && dx < 0) {
        return -kPi;
    }
    // atan covers only the right half plane, so leftward segments get half a turn more: (-1, -1)
    // gives pi/4 + pi.
    const float a = std::atan(dy / dx);
    return dx < 0 ? a + kPi : a;
}

void bladeSidePoints(const engine::Vec2& p1, const engine::Vec2& p2, float w, engine::Vec2& left, engine::Vec2& right) {
    const float l = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const float a = bladeSegmentAngle(p1, p2);
    left = rotateAbout(engine::Vec2(p1.x + l, p1.y + w), p1, a);
    right = rotateAbout(engine::Vec2(p1.x + l, p1.y - w), p1, a);
}
