/*
 * Builds elastic eases around an inner action, along with their copies and reverses. The period
 * set in init goes unchanged into each clone and reverse. The inner action is cloned or reversed
 * first and the result wrapped anew, so two eases do not share one inner action.
 */
#include "engine/actions/EaseElastic.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, double period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}

bool EaseElasticIn::init(ActionInterval* action, double period) {
    _period = period;
    return initWithAction(action);
}

EaseElasticIn* EaseElasticIn::clone() const { return create(_inner->clone(), _period); }

ActionEase* EaseElasticIn::reverse() const {
    // Swings that grow towards the end become, played backwards, swings that die out after the
    // start, which is Out's curve. Without an inner reverse there is nothing to wrap, so the
    // result is null.
    ActionInterval* back = _inner->reverse();
    return back ? EaseElasticOut::create(back, _period) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, double period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, double period) {
    _period = period;
    return initWithAction(action);
}

EaseElasticOut* EaseElasticOut::clone() const { return create(_inner->clone(), _period); }

ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseElasticIn::create(back, _period) : nullptr;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, double period) {
    return createAutoreleased<EaseElasticInOut>(action, period);
}

bool EaseElasticInOut::init(ActionInterval* action, double period) {
    _period = period;
    return initWithAction(action);
}

EaseElasticInOut* EaseElasticInOut::clone() const { return create(_inner->clone(), _period); }

ActionEase* EaseElasticInOut::reverse() const {
    // The curve mirrors itself about the middle, so just the inner action changes direction.
    ActionInterval* back = _inner->reverse();
    return back ? EaseElasticInOut::create(back, _period) : nullptr;
}

}  // namespace engine
