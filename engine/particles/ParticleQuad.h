// What the renderer needs to draw one live particle: a square in the system's node space.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct ParticleQuad {
    // Centre of the square, in the particle system's node space.
    Vec2 position;
    // Side of the square, in node units.
    float size = 0;
    // Degrees, clockwise, about the centre.
    float rotation = 0;
    // Straight (not premultiplied) colour that multiplies the texture.
    Color4F color;
    // The part of the texture shown, in texture pixels from its top-left.
    Rect textureRect;
};

}  // namespace engine
