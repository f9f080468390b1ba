/*
 * Creates delays; a wait has no direction, so reverse builds the same as clone.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(double duration) { return createAutoreleased<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace engine
