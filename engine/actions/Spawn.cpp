/*
 * Starts its actions together and feeds them the same time, with _ended marking those already
 * stopped. Parts shorter than the spawn are finished and stopped in updateTime, while the longest
 * stay open until stop() closes them. startWithTarget clears the marks, so the same spawn can run
 * again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<Action*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<Action*>& actions) {
    double longest = 0;
    for (Action* action : actions) {
        if (!action)
            continue;
        _actions.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    _ended.assign(_actions.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<Action*> copies;
    for (const auto& action : _actions)
        copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<Action*> reversed;
    for (const auto& action : _actions) {
        Action* back = action->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _ended.assign(_actions.size(), false);
    for (auto& action : _actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_ended[i])
            _actions[i]->stop();
    }
    // Marking the parts as ended keeps a second stop() from reaching them again.
    _ended.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::updateTime(double time) {
    const unsigned run = getRunId();
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_ended[i])
            continue;
        Action* action = _actions[i].get();
        const double duration = action->getDuration();
        const bool shorter = duration < _duration;
        // With parts of 1 and 3 seconds, time 2 gives the first its full 1 second and stops it,
        // while the second gets 2.
        if (shorter && time >= duration - TIME_TOLERANCE) {
            action->updateTime(duration);
            // If the run has changed, _ended no longer belongs to this call, so it isn't touched.
            if (getRunId() != run)
                return;
            action->stop();
            _ended[i] = true;
            continue;
        }
        action->updateTime(time);
        if (getRunId() != run)
            return;
    }
}

void Spawn::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
