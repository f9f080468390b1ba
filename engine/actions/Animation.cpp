/*
 * Holds retained frames in order, together with the sum of their delay units, from which the loop
 * and total durations follow. Each way of adding a frame ends in addFrame, which keeps the list,
 * the references and the sum in step.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

#include "engine/actions/AnimationFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

Animation::~Animation() {
    for (AnimationFrame* frame : _frames)
        frame->release();
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    setDelayPerUnit(delayPerUnit);
    _loops = loops;
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    return true;
}

void Animation::addSpriteFrameWithFile(const std::string& fileName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(fileName));
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // AnimationFrame::init refuses a null picture, so a frame that could not be made is left out.
    if (AnimationFrame* animationFrame = AnimationFrame::create(frame, 1)) {
        addFrame(animationFrame);
    }
}

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) {
        return;
    }
    frame->retain();
    _frames.push_back(frame);
    // Units of 1, 2 and 1 add up to 4, so at 0.1 s per unit one loop lasts 0.4 s.
    _totalDelayUnits += frame->getDelayUnits();
}

void Animation::setDelayPerUnit(float seconds) { _delayPerUnit = std::max(0.0f, seconds); }

Animation* Animation::clone() const {
    Animation* copy = create();
    // The copy gets new frame objects that share the pictures; addFrame rebuilds the sum of units,
    // so it is not copied below.
    for (AnimationFrame* frame : _frames)
        copy->addFrame(AnimationFrame::create(frame->getSpriteFrame(), frame->getDelayUnits()));
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

}  // namespace engine
