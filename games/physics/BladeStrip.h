// The two side points of one segment of the blade's strip.
#pragma once

#include "engine/base/Vec2.h"

// Direction angle of the segment p1 -> p2, with the axis cases taken exactly.
float bladeSegmentAngle(const engine::Vec2& p1, const engine::Vec2& p2);

// The points |p2 - p1| along the segment from p1, offset w to its left and to its right.
void bladeSidePoints(const engine::Vec2& p1, const engine::Vec2& p2, float w, engine::Vec2& left, engine::Vec2& right);
