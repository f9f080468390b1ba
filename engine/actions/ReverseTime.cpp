/*
 * Drives an inner action with mirrored time while starting and stopping it as usual.
 */
#include "engine/actions/ReverseTime.h"

namespace engine {

ReverseTime* ReverseTime::create(Action* action) { return createAutoreleased<ReverseTime>(action); }

bool ReverseTime::init(Action* action) {
    if (!action) {
        return false;
    }
    _inner = action;
    return initWithDuration(action->getDuration());
}

ReverseTime* ReverseTime::clone() const { return create(_inner->clone()); }

ActionInterval* ReverseTime::reverse() const {
    Action* forward = _inner->clone();
    if (auto* interval = dynamic_cast<ActionInterval*>(forward)) {
        return interval;
    }
    // An action that is no ActionInterval can't be returned as one, so its copy is mirrored twice:
    // with duration 3, time 1 becomes 2 and then 1 again.
    return create(create(forward));
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ReverseTime::stop() {
    if (!_inner->isStopped()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

// Time 0 of a 3-second action asks for 3, its end.
void ReverseTime::updateTime(double time) { _inner->updateTime(_duration - time); }

void ReverseTime::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
