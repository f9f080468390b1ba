/*
 * Makes the target visible on update, with Hide as the action that reverse() creates.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    // Without a target, nothing happens.
    if (_target)
        _target->setVisible(true);
}

}  // namespace engine
