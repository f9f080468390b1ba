/*
 * Detaches the target from its parent in one update that ignores the progress value, passing on
 * the cleanup choice given at creation.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

void RemoveSelf::update(float) {
    if (_target)
        _target->removeFromParentAndCleanup(_cleanup);
}

}  // namespace engine
