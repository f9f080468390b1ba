// Runs an action a given number of times; time left over at the end of one round starts the next.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(Action* action, unsigned times);
    bool init(Action* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void updateTime(double time) override;
    void update(float t) override;

    Action* getInnerAction() const { return _inner.get(); }
    unsigned getTimes() const { return _times; }
    // Rounds finished so far.
    unsigned getRoundsDone() const { return _rounds; }

private:
    RefPtr<Action> _inner;
    unsigned _times = 0;
    unsigned _rounds = 0;
};

}  // namespace engine
