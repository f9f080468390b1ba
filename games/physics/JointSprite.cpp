/*
 * Works out where the two ends of a rope link lie from its position, rotation and content width;
 * the anchor set in create() is the point both are measured from.
 */
#include "games/physics/JointSprite.h"

#include <cmath>

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

JointSprite* JointSprite::create(const std::string& picture) {
    JointSprite* link = engine::createAutoreleased<JointSprite>(picture);
    if (!link) {
        return nullptr;
    }
    link->setAnchorPoint(engine::Vec2(0.1f, 0.5f));
    return link;
}

// Along the link's rotation (clockwise degrees), the content width less the overlap.
engine::Vec2 JointSprite::reachOffset() const {
    const float r = getRotation() * kRadiansPerDegree;
    const float reach = getContentSize().width - kOverlap;
    // A link 115 wide has a reach of 100; at rotation 90 the offset is (0, -100), straight down,
    // hence the minus before the sine.
    return engine::Vec2(std::cos(r) * reach, -std::sin(r) * reach);
}

engine::Vec2 JointSprite::getPin() const { return getPosition() + reachOffset(); }

engine::Vec2 JointSprite::getLastPin() const { return getPosition() - reachOffset(); }
