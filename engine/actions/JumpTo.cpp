/*
 * Turns a destination into the offset JumpBy needs, once the start position is known.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(double duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(double duration, const Vec2& position, float height, int jumps) {
    _destination = position;
    return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const { return create(_duration, _destination, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    // This must come before the base start, which computes _end from _delta. _end is then
    // overwritten so that rounding in start plus delta cannot miss the destination.
    _delta = _destination - target->getPosition();
    JumpBy::startWithTarget(target);
    _end = _destination;
}

}  // namespace engine
