/*
 * Turns the target evenly from the rotation it has when the action starts, so each new run adds
 * the angle again.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(double duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(double duration, float degrees) {
    _delta = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }

RotateBy* RotateBy::reverse() const { return create(_duration, -_delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    _end = _start + _delta;
}

// From 30 by 90, t = 0.5 gives 75; at t = 1 the stored _end is used, which RotateTo replaces with
// its exact destination.
void RotateBy::update(float t) {
    if (_target)
        _target->setRotation(t == 1.0f ? _end : _start + _delta * t);
}

}  // namespace engine
