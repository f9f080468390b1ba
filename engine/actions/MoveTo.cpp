/*
 * Works out the offset to a fixed destination at start and leaves the motion to MoveBy.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(double duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(double duration, const Vec2& position) {
    _destination = position;
    return MoveBy::init(duration, Vec2());
}

MoveTo* MoveTo::clone() const { return create(_duration, _destination); }

void MoveTo::startWithTarget(Node* target) {
    // Needed before the base start, which derives _end from it; _end is then set to the unrounded
    // destination.
    _delta = _destination - target->getPosition();
    MoveBy::startWithTarget(target);
    _end = _destination;
}

}  // namespace engine
