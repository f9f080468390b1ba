// Plays an action backwards in time: its end state first, its start state last.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(Action* action);
    bool init(Action* action);

    ReverseTime* clone() const override;
    // Plays the action forwards again: a copy of it.
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void updateTime(double time) override;
    void update(float t) override;

private:
    RefPtr<Action> _inner;
};

}  // namespace engine
