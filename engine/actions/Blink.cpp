/*
 * Derives visibility from progress alone, so it does not depend on how many frames are drawn, and
 * restores the visibility saved at the start once progress is at or beyond either end.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(double duration, int blinks) { return createAutoreleased<Blink>(duration, blinks); }

bool Blink::init(double duration, int blinks) {
    _blinks = std::max(0, blinks);
    return initWithDuration(duration);
}

Blink* Blink::clone() const { return create(_duration, _blinks); }

Blink* Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _wasVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) {
        return;
    }
    if (t >= 1.0f || t <= 0.0f || _blinks == 0) {
        _target->setVisible(_wasVisible);
        return;
    }
    double blinks = static_cast<double>(t) * _blinks;
    // With 2 blinks, t = 0.3 gives 0.6, so the target shows; t = 0.6 gives 1.2, a fraction of 0.2,
    // so it is hidden.
    double within = blinks - std::floor(blinks);
    _target->setVisible(within >= 0.5);
}

}  // namespace engine
