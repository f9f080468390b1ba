/*
 * Adds signed amounts to the colour the target has at the start, then leaves the blending to
 * TintTo.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>

namespace engine {

namespace {
// The sum is an int, so 200 + 100 is cut to 255 before the narrowing; a bare cast would wrap it to
// 44.
uint8_t shifted(uint8_t channel, int delta) { return static_cast<uint8_t>(std::clamp(channel + delta, 0, 255)); }
}  // namespace

TintBy* TintBy::create(double duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(double duration, int deltaRed, int deltaGreen, int deltaBlue) {
    _deltaRed = deltaRed;
    _deltaGreen = deltaGreen;
    _deltaBlue = deltaBlue;
    return TintTo::init(duration, Color3B());
}

TintBy* TintBy::clone() const { return create(_duration, _deltaRed, _deltaGreen, _deltaBlue); }

TintBy* TintBy::reverse() const { return create(_duration, -_deltaRed, -_deltaGreen, -_deltaBlue); }

void TintBy::startWithTarget(Node* target) {
    // Fills _from, so it has to run before the goal is worked out.
    TintTo::startWithTarget(target);
    _to = Color3B(shifted(_from.r, _deltaRed), shifted(_from.g, _deltaGreen), shifted(_from.b, _deltaBlue));
}

}  // namespace engine
