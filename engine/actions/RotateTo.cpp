#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(double duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(double duration, float degrees) {
    _destination = degrees;
    return RotateBy::init(duration, 0);
}

RotateTo* RotateTo::clone() const { return create(_duration, _destination); }

void RotateTo::startWithTarget(Node* target) {
    // The turn of at most half a circle that reaches the same direction.
    float turn = std::remainder(_destination - target->getRotation(), 360.0f);
    _delta = turn;
    RotateBy::startWithTarget(target);
    _end = _destination;
}

}  // namespace engine
