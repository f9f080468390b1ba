// One link of a rope: a sprite anchored near its left end whose far end (the pin) joins the next link.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class JointSprite : public engine::Sprite {
public:
    // Consecutive links overlap by this much at each joint.
    static constexpr float kOverlap = 15;

    static JointSprite* create(const std::string& picture);

    // The far end of the link, in its parent's space.
    engine::Vec2 getPin() const;
    // The point as far behind the anchor as the pin is in front of it.
    engine::Vec2 getLastPin() const;

    const char* getKindName() const override { return "JointSprite"; }

private:
    engine::Vec2 reachOffset() const;
};
