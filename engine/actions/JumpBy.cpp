/*
 * Adds parabolic hops to the straight path of MoveBy, whose moveTarget applies each position.
 */
#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(double duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(double duration, const Vec2& delta, float height, int jumps) {
    _height = height;
    _jumps = std::max(0, jumps);
    return MoveBy::init(duration, delta);
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

// Only the offset is negated; the height stays, so the hops still rise on the way back.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

void JumpBy::update(float t) {
    if (!_target) {
        return;
    }
    if (t == 1.0f) {
        moveTarget(_end);
        return;
    }
    // Each hop is the parabola 4 h f (1 - f) over its share f of the time.
    double hops = static_cast<double>(t) * _jumps;
    // Height 40 with 2 jumps at t 0.25 gives hops 0.5, f 0.5 and a lift of 40, the peak.
    double f = hops - std::floor(hops);
    float lift = static_cast<float>(4.0 * _height * f * (1.0 - f));
    moveTarget(_start + _delta * t + Vec2(0, lift));
}

}  // namespace engine
