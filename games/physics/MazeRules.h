// The maze's numbers: steering speed, radar levels, the chest that holds the tool and the rating by time.
#pragma once

#include "engine/base/Vec2.h"

namespace maze {

// Each axis of finger minus animal is clamped to this many points.
constexpr float kSteerLimit = 200;
// Points of clamped offset per metre per second of velocity.
constexpr float kSteerDivisor = 51.2f;
// The radar's finding distance: the fruit is dug up within it.
constexpr float kFindDistance = 60;

// The offset clamped per axis, and the body velocity (m/s) it gives.
engine::Vec2 clampSteer(const engine::Vec2& offset);
engine::Vec2 steerVelocity(const engine::Vec2& finger, const engine::Vec2& animal);

// What the radar shows at a distance from the fruit: picture, blink period and action tag.
struct RadarLevel {
    const char* picture;
    float period;
    int tag;
};
RadarLevel radarLevel(float distance);

// The chest after one that gave `last` (−1: none yet) holds the opposite; the first is random.
int nextChestResult(int last);

// 0, 1 or 2 (three, two or one stars) for the seconds taken.
int ratingForSeconds(int seconds);

}  // namespace maze
