/*
 * Calls update(1) on the first step after a start; later steps only hand dt back until the next
 * start.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

double ActionInstant::step(double dt) {
    if (!_done) {
        _done = true;
        update(1);
    }
    return dt;
}

void ActionInstant::updateTime(double) { update(1); }

}  // namespace engine
