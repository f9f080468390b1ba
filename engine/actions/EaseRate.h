// Power eases: progress to the power of a rate (in), of its inverse (out), or both halves mirrored.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Tween.h"

namespace engine {

// Shapes a wrapped action's progress by a power of time. The rate given at init decides how strong
// the bend is, and the ease override of each class picks the curve. Reversing swaps In with Out
// and keeps InOut.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, double rate);
    bool init(ActionInterval* action, double rate);

    EaseIn* clone() const override;
    ActionEase* reverse() const override;
    // With rate 2, half of the time gives 0.25 of the progress: a slow start.
    double ease(double t) const override { return tween::rateIn(t, _rate); }
    double getRate() const { return _rate; }

private:
    // Rate 1 leaves progress linear.
    double _rate = 1;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, double rate);
    bool init(ActionInterval* action, double rate);

    EaseOut* clone() const override;
    ActionEase* reverse() const override;
    // With rate 2, a quarter of the time already gives 0.5 of the progress.
    double ease(double t) const override { return tween::rateOut(t, _rate); }
    double getRate() const { return _rate; }

private:
    double _rate = 1;
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, double rate);
    bool init(ActionInterval* action, double rate);

    EaseInOut* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override { return tween::rateInOut(t, _rate); }
    double getRate() const { return _rate; }

private:
    double _rate = 1;
};

}  // namespace engine
