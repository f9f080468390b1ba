/*
 * Passes start, stop and time on to the inner action, bending only the time, so both have the same
 * duration.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (!_inner->isStopped()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::updateTime(double time) {
    double t = _duration > 0 ? time / _duration : 1.0;
    // Exact 0 and 1 bypass the curve, so rounding inside ease cannot shift the end states.
    double eased = t == 1.0 ? 1.0 : t == 0.0 ? 0.0 : ease(t);
    _inner->updateTime(eased * _duration);
}

void ActionEase::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
