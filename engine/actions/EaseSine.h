// Sine eases: a quarter wave in, out, or a half wave in and out.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Tween.h"

namespace engine {

// Shapes a wrapped action's progress with fixed sine curves. There is no parameter to store, so
// init goes straight to the base class and ease depends on time alone. In and Out are each other's
// reverse, while InOut is its own.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override { return tween::sineIn(t); }
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    // Fastest at the start, slowing to a stop at the end.
    double ease(double t) const override { return tween::sineOut(t); }
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }

    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
    // Slow at both ends and fastest in the middle, where progress is 0.5.
    double ease(double t) const override { return tween::sineInOut(t); }
};

}  // namespace engine
