/*
 * Turns elapsed time into a frame index and puts that frame's picture on the target, which has to
 * be a Sprite for anything to show. init works out when each frame starts within a loop,
 * startWithTarget saves the sprite's picture if it is to come back, and updateTime finds first the
 * loop and then the frame. The animation is retained for the life of the action, the saved picture
 * until the next start or destruction.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/actions/AnimationFrame.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

Animate::~Animate() {
    if (_animation)
        _animation->release();
    if (_originalFrame)
        _originalFrame->release();
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        return false;
    }
    _animation = animation;
    _animation->retain();
    double start = 0;
    for (AnimationFrame* frame : animation->getFrames()) {
        _frameStarts.push_back(start);
        // Delays of 1, 2 and 1 units at 0.1 s per unit give the starts 0, 0.1 and 0.3.
        start += static_cast<double>(frame->getDelayUnits()) * animation->getDelayPerUnit();
    }
    return initWithDuration(animation->getDuration());
}

// The copy gets its own Animation, so later changes to this one do not reach it.
Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    // A copy of the list, so reversing it leaves this action's animation as it was.
    std::vector<AnimationFrame*> frames = _animation->getFrames();
    std::reverse(frames.begin(), frames.end());
    Animation* reversed = Animation::create();
    for (AnimationFrame* frame : frames) {
        reversed->addFrame(AnimationFrame::create(frame->getSpriteFrame(), frame->getDelayUnits()));
    }
    reversed->setDelayPerUnit(_animation->getDelayPerUnit());
    reversed->setLoops(_animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A restarted action may still hold the picture saved in its previous run.
    if (_originalFrame) {
        _originalFrame->release();
        _originalFrame = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _originalFrame = sprite->getSpriteFrame();
        if (_originalFrame)
            _originalFrame->retain();
    }
    _currentFrame = -1;
    _currentLoop = -1;
}

int Animate::frameIndexAt(double loopTime) const {
    // With starts 0, 0.1 and 0.3, a time of 0.1 finds the third entry, so the index is 1. Where
    // frames of no length share a start, the last of them wins.
    auto it = std::upper_bound(_frameStarts.begin(), _frameStarts.end(), loopTime + TIME_TOLERANCE);
    return std::max(0, static_cast<int>(it - _frameStarts.begin()) - 1);
}

void Animate::showFrame(int index) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite || index == _currentFrame) {
        return;
    }
    _currentFrame = index;
    sprite->setSpriteFrame(_animation->getFrames()[static_cast<size_t>(index)]->getSpriteFrame());
}

void Animate::updateTime(double time) {
    if (_frameStarts.empty()) {
        return;
    }
    double loopDuration = _animation->getLoopDuration();
    if (time >= _duration - TIME_TOLERANCE) {
        if (_animation->getRestoreOriginalFrame() && _originalFrame) {
            if (auto* sprite = dynamic_cast<Sprite*>(_target))
                sprite->setSpriteFrame(_originalFrame);
            // An eased time may fall below the end again, and the restored picture must then give
            // way to a frame, even the same one as before.
            _currentFrame = -1;
        } else {
            showFrame(static_cast<int>(_frameStarts.size()) - 1);
        }
        return;
    }
    // With loops of 0.4 s, a time of 0.9 falls in loop 2, at 0.1 s. The tolerance puts 0.7999999
    // in loop 2 as well, and frameIndexAt turns the slightly negative rest into frame 0.
    double loops = loopDuration > 0 ? std::floor((time + TIME_TOLERANCE) / loopDuration) : 0;
    int loop = static_cast<int>(loops);
    if (loop != _currentLoop) {
        _currentLoop = loop;
        _currentFrame = -1;  // a new loop shows its first frame again
    }
    showFrame(frameIndexAt(time - loops * loopDuration));
}

void Animate::update(float t) { updateTime(static_cast<double>(t) * _duration); }

}  // namespace engine
