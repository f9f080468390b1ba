// The base of eases: runs an inner action with its progress passed through a curve.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    // The start and the end stay exact; in between the curve decides.
    void updateTime(double time) override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

    // The curve, from progress to eased progress.
    virtual double ease(double t) const = 0;

protected:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
