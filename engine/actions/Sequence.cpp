/*
 * Plays its actions in order on one clock, using _starts to turn the sequence's time into each
 * part's own time. _current is the part in play, and _currentStarted tells whether it has been
 * started and still needs a stop. updateTime finishes the parts the time has passed and starts the
 * next only after the one before has ended, so it finds the target as that one left it.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<Action*>& actions) { return createAutoreleased<Sequence>(actions); }

bool Sequence::init(const std::vector<Action*>& actions) {
    double start = 0;
    for (Action* action : actions) {
        if (!action)
            continue;
        // Skipped entries add to neither list, so indices keep matching; durations 1, 2 and 3 give
        // starts 0, 1 and 3 and a total of 6.
        _actions.emplace_back(action);
        _starts.push_back(start);
        start += action->getDuration();
    }
    return initWithDuration(start);
}

Sequence* Sequence::clone() const {
    std::vector<Action*> copies;
    for (const auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<Action*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        Action* back = (*it)->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    if (!_actions.empty()) {
        _actions[0]->startWithTarget(target);
        _currentStarted = true;
    }
}

void Sequence::stop() {
    // Earlier parts were stopped as they ended, and later ones haven't started.
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::updateTime(double time) {
    const unsigned run = getRunId();
    while (_current < _actions.size()) {
        Action* action = _actions[_current].get();
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        const double start = _starts[_current];
        const double duration = action->getDuration();
        if (time < start + duration - TIME_TOLERANCE) {
            action->updateTime(time - start);
            return;
        }
        // Ends inside this step: finish it exactly and hand the rest to the next part.
        action->updateTime(duration);
        // A changed run id means that this run is over, so _current must be left alone.
        if (getRunId() != run)
            return;
        action->stop();
        _currentStarted = false;
        ++_current;
    }
}

void Sequence::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
