/*
 * Adds up step times and passes the sum to updateTime until the duration is reached.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(double duration) {
    _duration = std::max(0.0, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _done = false;
}

double ActionInterval::step(double dt) {
    if (_done) {
        return dt;
    }
    double remaining = _duration - _elapsed;
    if (dt >= remaining - TIME_TOLERANCE) {
        // Both fields are set before updateTime, because a restart from inside it resets them and
        // must not be overwritten.
        _elapsed = _duration;
        _done = true;
        updateTime(_duration);
        // With 0.3 s remaining, a dt of 0.5 returns 0.2.
        return std::max(0.0, dt - remaining);
    }
    _elapsed += dt;
    updateTime(_elapsed);
    return 0;
}

}  // namespace engine
