// The base of actions that last a while: elapsed time in double precision, exact end.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public Action {
public:
    // A duration below zero counts as zero.
    bool initWithDuration(double duration);

    double getDuration() const override { return _duration; }
    double getElapsed() const { return _elapsed; }
    bool isDone() const override { return _done; }

    void startWithTarget(Node* target) override;
    // Ends the action once its time has come (within TIME_TOLERANCE), at exactly its end state,
    // and returns the rest of dt.
    double step(double dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;

    double _duration = 0;
    double _elapsed = 0;
    bool _done = false;
};

}  // namespace engine
