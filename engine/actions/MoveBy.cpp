/*
 * Interpolates from the position read at start to that position plus an offset.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(double duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(double duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
    _end = _start + _delta;
}

void MoveBy::moveTarget(Vec2 position) {
    const Vec2& current = _target->getPosition();
    // Shifting start and end as well makes a push last: if 10 was set and the node is now at 13,
    // this and later positions move by 3.
    if (current != _previous) {
        Vec2 pushed = current - _previous;
        _start += pushed;
        _end += pushed;
        position += pushed;
    }
    _target->setPosition(position);
    _previous = position;
}

void MoveBy::update(float t) {
    // Using _end at t 1 avoids rounding in the last step.
    if (_target)
        moveTarget(t == 1.0f ? _end : _start + _delta * t);
}

}  // namespace engine
