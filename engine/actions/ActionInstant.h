// The base of actions that take no time: they act once, at their moment.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public Action {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    // Acts once and hands the whole of dt on.
    double step(double dt) override;
    // Any time is the end for an instant action.
    void updateTime(double time) override;
    // Where the action does its work.
    void update(float t) override = 0;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

    bool _done = false;
};

}  // namespace engine
