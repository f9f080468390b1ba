/*
 * Blends each colour channel from the value read at the start towards the goal.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// From 100 to 201, t = 0.5 gives 150.5, rounded to 151. The clamp matters when t passes 1: 200 to
// 250 at t = 1.2 would be 260, beyond a uint8_t.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

TintTo* TintTo::create(double duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(double duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

bool TintTo::init(double duration, const Color3B& color) {
    _to = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

// No special case is needed for t = 1, where mix yields the goal exactly.
void TintTo::update(float t) {
    if (_target)
        _target->setColor(Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
}

}  // namespace engine
