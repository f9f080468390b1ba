/*
 * Spins a node about a fixed point by recomputing its place from the start position on every
 * update, so rounding does not build up. Initialisation turns the total angle into a per-update
 * step, startWithTarget records where the node stands, and update combines both with a running
 * frame count.
 */
#include "state/CircleMoveAct.h"

#include <cmath>

#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

engine::Vec2 rotateAbout(const engine::Vec2& p, const engine::Vec2& centre, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const engine::Vec2 d = p - centre;
    return engine::Vec2(centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c);
}

}  // namespace

CircleMoveAct* CircleMoveAct::create(float duration, const engine::Vec2& centre, float scaleStep, float angle) {
    auto* action = new CircleMoveAct();
    if (!action->initWithDuration(duration, centre, scaleStep, angle)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CircleMoveAct::initWithDuration(float duration, const engine::Vec2& centre, float step, float angle) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _duration = duration;
    _centre = centre;
    scaleStep = step;
    _angle = angle;
    _radiusScale = 1;
    _frameCount = 0;
    const double frameInterval = engine::Director::getInstance()->getAnimationInterval();
    // Degrees over the whole duration become radians per frame: 360 over 2 seconds at 1/60 gives 3
    // degrees, about 0.052. A zero duration gets step 0 instead of a division by zero.
    _angleStep = duration > 0 ? static_cast<float>(angle / duration * frameInterval / kDegreesPerRadian) : 0;
    return true;
}

// Copies the settings only; the clone counts its frames from 0.
CircleMoveAct* CircleMoveAct::clone() const { return create(_duration, _centre, scaleStep, _angle); }

void CircleMoveAct::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
}

void CircleMoveAct::update(float) {
    if (!_target) {
        return;
    }
    ++_frameCount;
    // Grows linearly: with a step of -0.01 the node is at half its start distance after 50
    // updates.
    _radiusScale += scaleStep;
    const engine::Vec2 turned = rotateAbout(_startPosition, _centre, static_cast<float>(_frameCount) * _angleStep);
    _target->setPosition(_centre + (turned - _centre) * _radiusScale);
}
