/*
 * Creates, copies and reverses the sine eases, which carry no setting beyond the inner action.
 * Clone and reverse therefore need just a new inner action to wrap.
 */
#include "engine/actions/EaseSine.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createAutoreleased<EaseSineIn>(action); }

EaseSineIn* EaseSineIn::clone() const { return create(_inner->clone()); }

ActionEase* EaseSineIn::reverse() const {
    // A slow start seen backwards is a slow end, so In returns Out. An inner action without a
    // reverse gives null.
    ActionInterval* back = _inner->reverse();
    return back ? EaseSineOut::create(back) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createAutoreleased<EaseSineOut>(action); }

EaseSineOut* EaseSineOut::clone() const { return create(_inner->clone()); }

ActionEase* EaseSineOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseSineIn::create(back) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createAutoreleased<EaseSineInOut>(action); }

EaseSineInOut* EaseSineInOut::clone() const { return create(_inner->clone()); }

ActionEase* EaseSineInOut::reverse() const {
    // A half wave is symmetric, so the type stays.
    ActionInterval* back = _inner->reverse();
    return back ? EaseSineInOut::create(back) : nullptr;
}

}  // namespace engine
