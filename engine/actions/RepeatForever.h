// Runs an action over and over, with no end; time left over at the end of one round starts the next.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(Action* action);
    bool init(Action* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // An inner action that takes no time runs once per call.
    void updateTime(double time) override;

    Action* getInnerAction() const { return _inner.get(); }
    unsigned long long getRoundsDone() const { return _rounds; }

private:
    void endRound();

    RefPtr<Action> _inner;
    unsigned long long _rounds = 0;
};

}  // namespace engine
