// A 2D point or vector in points.
#pragma once

#include <cmath>

namespace engine {

// Plain value type whose operators work on each component, with lengths, angles and rotation built
// on top of them. Angles are in radians and grow counter-clockwise with y pointing up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison, so results of arithmetic that should be equal may differ in the last bit;
    // fuzzyEquals allows for that.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing; the limit must then be squared too, so a distance
    // under 5 means a result under 25.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) cross (0, 1) is 1. Parallel
    // vectors give 0.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // A zero vector stays zero.
    Vec2 getNormalized() const {
        float len = length();
        return len > 0 ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }
    // Angle of the vector from the x axis, in radians.
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle from this vector to other, in radians.
    float getAngle(const Vec2& other) const { return std::atan2(cross(other), dot(other)); }
    // Rotates about pivot by angle radians, counter-clockwise.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const {
        // Moves the pivot to the origin, rotates and moves back: (2, 1) about (1, 1) by a quarter
        // turn goes from offset (1, 0) to (0, 1), giving (1, 2) up to rounding.
        Vec2 d = *this - pivot;
        float c = std::cos(angle), s = std::sin(angle);
        return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    // t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 gives (15, 30),
    // beyond the end.
    constexpr Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    bool fuzzyEquals(const Vec2& o, float variance) const {
        // Checks each axis on its own, so the accepted area is a square, not a circle.
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

inline const Vec2 Vec2::ZERO{0, 0};
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};

}  // namespace engine
