/*
 * Plays one inner action for a set number of rounds, with _rounds counting the finished ones.
 * updateTime closes each round the time has passed and opens the next, so one long step can cover
 * several. Restarting the inner action each round makes a RotateBy carry on from where it ended.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(Action* action, unsigned times) { return createAutoreleased<Repeat>(action, times); }

bool Repeat::init(Action* action, unsigned times) {
    if (!action) {
        return false;
    }
    _inner = action;
    _times = times;
    return initWithDuration(static_cast<double>(times) * action->getDuration());
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    Action* back = _inner->reverse();
    return back ? create(back, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _rounds = 0;
    if (_times > 0) {
        _inner->startWithTarget(target);
    }
}

void Repeat::stop() {
    // After the last round updateTime has already stopped the inner action.
    if (_rounds < _times && !_inner->isStopped()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

// With 2-second rounds and three times, a jump from 0 to 5 finishes two rounds and gives the third
// 5 - 4 = 1 second.
void Repeat::updateTime(double time) {
    const unsigned run = getRunId();
    const double round = _inner->getDuration();
    while (_rounds < _times) {
        if (time < static_cast<double>(_rounds + 1) * round - TIME_TOLERANCE) {
            _inner->updateTime(time - static_cast<double>(_rounds) * round);
            return;
        }
        _inner->updateTime(round);
        if (getRunId() != run)
            return;
        _inner->stop();
        ++_rounds;
        if (_rounds < _times) {
            _inner->startWithTarget(_target);
        }
    }
}

void Repeat::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
