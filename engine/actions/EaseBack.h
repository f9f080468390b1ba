// Eases that back away before starting or overshoot the end before settling.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Tween.h"

namespace engine {

// Bends the progress of a wrapped interval action through the back curves of tween. The ease
// override computes the bent value from the time and the overshoot stored at init. In and Out
// reverse into each other and InOut into itself, which is why reverse returns the common
// ActionEase type.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action, double overshoot = tween::DEFAULT_BACK_OVERSHOOT);
    bool init(ActionInterval* action, double overshoot);

    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    // A positive overshoot gives values below 0 early on, so the inner action has to accept
    // progress outside 0 to 1.
    double ease(double t) const override { return tween::backIn(t, _overshoot); }
    double getOvershoot() const { return _overshoot; }

private:
    double _overshoot = tween::DEFAULT_BACK_OVERSHOOT;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action, double overshoot = tween::DEFAULT_BACK_OVERSHOOT);
    bool init(ActionInterval* action, double overshoot);

    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    // Here the values pass 1 before they settle; FadeTo clamps its opacity for such progress.
    double ease(double t) const override { return tween::backOut(t, _overshoot); }
    double getOvershoot() const { return _overshoot; }

private:
    double _overshoot = tween::DEFAULT_BACK_OVERSHOOT;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action, double overshoot = tween::DEFAULT_BACK_OVERSHOOT);
    bool init(ActionInterval* action, double overshoot);

    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override { return tween::backInOut(t, _overshoot); }
    double getOvershoot() const { return _overshoot; }

private:
    double _overshoot = tween::DEFAULT_BACK_OVERSHOOT;
};

}  // namespace engine
