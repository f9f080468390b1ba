/*
 * Replays an inner action without end by counting whole rounds. updateTime finishes the rounds
 * that have passed, using endRound to restart the inner action, then hands the remainder to the
 * current one. The duration is infinite, so progress is worked out from elapsed time and not from
 * a share of it.
 */
#include "engine/actions/RepeatForever.h"

#include <limits>

namespace engine {

RepeatForever* RepeatForever::create(Action* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(Action* action) {
    if (!action) {
        return false;
    }
    _inner = action;
    return initWithDuration(std::numeric_limits<double>::infinity());
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    Action* back = _inner->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _rounds = 0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!_inner->isStopped()) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::endRound() {
    _inner->stop();
    ++_rounds;
    _inner->startWithTarget(_target);
}

void RepeatForever::updateTime(double time) {
    const unsigned run = getRunId();
    const double round = _inner->getDuration();
    // Without this branch the loop below would never end for a zero-length round, as its condition
    // would stay true.
    if (round <= TIME_TOLERANCE) {
        _inner->updateTime(round);
        if (getRunId() == run)
            endRound();
        return;
    }
    // With 2-second rounds, a first call at time 5 ends two rounds and leaves 1 second for the
    // third.
    while (time >= static_cast<double>(_rounds + 1) * round - TIME_TOLERANCE) {
        _inner->updateTime(round);
        if (getRunId() != run)
            return;
        endRound();
    }
    _inner->updateTime(time - static_cast<double>(_rounds) * round);
}

}  // namespace engine
