// The ray-cast callback of the slicing swipe: records where a swipe enters and leaves each sprite.
#pragma once

#include <box2d/box2d.h>

class RaycastCallback : public b2RayCastCallback {
public:
    // How long a swipe's entry into a sprite waits for its exit, in seconds.
    static constexpr double kEntryLifetime = 1.0;

    // The clock entries expire by: the game clock, in seconds.
    static double now();

    // Always 1: the ray goes on through every fixture along it.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;
};
