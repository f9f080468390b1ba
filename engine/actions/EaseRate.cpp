/*
 * Creates, copies and reverses the power eases. Each init stores the rate before handing the inner
 * action to the base class, and clones and reverses carry that rate over to a newly made inner
 * action.
 */
#include "engine/actions/EaseRate.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, double rate) { return createAutoreleased<EaseIn>(action, rate); }

bool EaseIn::init(ActionInterval* action, double rate) {
    _rate = rate;
    return initWithAction(action);
}

EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }

ActionEase* EaseIn::reverse() const {
    // The rate is passed as it is, not inverted, because EaseOut's curve applies the inverse
    // itself. Null from the inner reverse is passed on.
    ActionInterval* back = _inner->reverse();
    return back ? EaseOut::create(back, _rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, double rate) { return createAutoreleased<EaseOut>(action, rate); }

bool EaseOut::init(ActionInterval* action, double rate) {
    _rate = rate;
    return initWithAction(action);
}

EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }

ActionEase* EaseOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseIn::create(back, _rate) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, double rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}

bool EaseInOut::init(ActionInterval* action, double rate) {
    _rate = rate;
    return initWithAction(action);
}

EaseInOut* EaseInOut::clone() const { return create(_inner->clone(), _rate); }

ActionEase* EaseInOut::reverse() const {
    // Both halves already mirror each other, so the same type and rate serve the way back.
    ActionInterval* back = _inner->reverse();
    return back ? EaseInOut::create(back, _rate) : nullptr;
}

}  // namespace engine
