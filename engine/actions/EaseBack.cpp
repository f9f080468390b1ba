/*
 * Creates, copies and reverses eases that wrap an inner interval action. Each init stores the
 * overshoot and leaves the inner action to the base class. Clones and reverses wrap a new inner
 * action and pass the overshoot on unchanged.
 */
#include "engine/actions/EaseBack.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action, double overshoot) {
    return createAutoreleased<EaseBackIn>(action, overshoot);
}

bool EaseBackIn::init(ActionInterval* action, double overshoot) {
    _overshoot = overshoot;
    return initWithAction(action);
}

EaseBackIn* EaseBackIn::clone() const { return create(_inner->clone(), _overshoot); }

ActionEase* EaseBackIn::reverse() const {
    // Played backwards, a start that backs away becomes an end that overshoots, hence the Out
    // curve. An inner action with no way back, such as MoveTo, gives null here too.
    ActionInterval* back = _inner->reverse();
    return back ? EaseBackOut::create(back, _overshoot) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action, double overshoot) {
    return createAutoreleased<EaseBackOut>(action, overshoot);
}

bool EaseBackOut::init(ActionInterval* action, double overshoot) {
    _overshoot = overshoot;
    return initWithAction(action);
}

EaseBackOut* EaseBackOut::clone() const { return create(_inner->clone(), _overshoot); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseBackIn::create(back, _overshoot) : nullptr;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action, double overshoot) {
    return createAutoreleased<EaseBackInOut>(action, overshoot);
}

bool EaseBackInOut::init(ActionInterval* action, double overshoot) {
    _overshoot = overshoot;
    return initWithAction(action);
}

EaseBackInOut* EaseBackInOut::clone() const { return create(_inner->clone(), _overshoot); }

ActionEase* EaseBackInOut::reverse() const {
    // In-out has the same shape from both ends, so it stays its own type.
    ActionInterval* back = _inner->reverse();
    return back ? EaseBackInOut::create(back, _overshoot) : nullptr;
}

}  // namespace engine
