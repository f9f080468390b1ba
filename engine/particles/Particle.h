// One live particle: where it is, how it looks, and how both change per second.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

struct Particle {
    // The emitter's position at birth, in the space of the system's position type.
    Vec2 origin;
    // Position relative to origin, in the emitter's units, before any vertical mirroring.
    Vec2 offset;
    float timeToLive = 0;

    Color4F color;
    Color4F deltaColor;
    float size = 0;
    float deltaSize = 0;
    // Degrees, clockwise like a sprite's rotation.
    float rotation = 0;
    float deltaRotation = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;

    // Radius mode: a point on a circle around center (relative to origin) that turns and shrinks.
    Vec2 center;
    float angle = 0;         // radians, counter-clockwise
    float angularSpeed = 0;  // radians per second
    float radius = 0;
    float deltaRadius = 0;
};

}  // namespace engine
