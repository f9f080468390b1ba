/*
 * Inverts the target's visible flag once per update, whatever the progress value.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// A second flip undoes the first, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

void ToggleVisibility::update(float) {
    if (_target)
        _target->setVisible(!_target->isVisible());
}

}  // namespace engine
