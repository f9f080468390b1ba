/*
 * Keeps the target and the run id that mark an action as started or stopped, and turns seconds
 * into progress for update.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
    ++_runId;
}

void Action::stop() {
    _target = nullptr;
    ++_runId;
}

void Action::update(float) {}

void Action::updateTime(double time) {
    double duration = getDuration();
    update(static_cast<float>(duration > 0 ? time / duration : 1.0));
}

}  // namespace engine
