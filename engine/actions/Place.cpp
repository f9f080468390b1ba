/*
 * Sets the target's position in a single update that ignores the progress value, and does nothing
 * while there is no target.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}

Place* Place::clone() const { return create(_position); }

void Place::update(float) {
    if (_target)
        _target->setPosition(_position);
}

}  // namespace engine
