// Spring-like eases: oscillations of a period (in units of the duration) that die out.
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Tween.h"

namespace engine {

// Maps time to an oscillating progress for a wrapped interval action. Each class differs in the
// tween curve its ease override calls and in the type its reverse builds: In and Out swap, InOut
// stays. The period is set at init and has no setter, so a different one needs a new ease.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, double period = tween::DEFAULT_ELASTIC_PERIOD);
    bool init(ActionInterval* action, double period);

    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override { return tween::elasticIn(t, _period); }
    double getPeriod() const { return _period; }

private:
    // A period of 0.3 on a two-second action makes one swing last 0.6 seconds.
    double _period = tween::DEFAULT_ELASTIC_PERIOD;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, double period = tween::DEFAULT_ELASTIC_PERIOD);
    bool init(ActionInterval* action, double period);

    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
    // The large swings come first and carry the value past 1, so the inner action must cope with
    // progress beyond its end.
    double ease(double t) const override { return tween::elasticOut(t, _period); }
    double getPeriod() const { return _period; }

private:
    double _period = tween::DEFAULT_ELASTIC_PERIOD;
};

class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action, double period = tween::DEFAULT_ELASTIC_PERIOD);
    bool init(ActionInterval* action, double period);

    EaseElasticInOut* clone() const override;
    ActionEase* reverse() const override;
    double ease(double t) const override { return tween::elasticInOut(t, _period); }
    double getPeriod() const { return _period; }

private:
    double _period = tween::DEFAULT_ELASTIC_PERIOD;
};

}  // namespace engine
