/*
 * Pairs a picture, retained until destruction, with its delay in units.
 */
#include "engine/actions/AnimationFrame.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    return createAutoreleased<AnimationFrame>(frame, delayUnits);
}

AnimationFrame::~AnimationFrame() {
    if (_frame)
        _frame->release();
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits) {
    if (!frame) {
        return false;
    }
    _frame = frame;
    _frame->retain();
    // A negative delay would make the start times in Animate run backwards, and its binary search
    // needs them in ascending order.
    _delayUnits = std::max(0.0f, delayUnits);
    return true;
}

}  // namespace engine
