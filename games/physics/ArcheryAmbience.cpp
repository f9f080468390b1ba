/*
 * Sends light sprites along paths of the background while their opacity runs through a three-step
 * loop. A table row holds the picture, path, duration and cycle of one glow. addArcheryGlows turns
 * a row into a child of the background root with two actions running side by side, one for the
 * movement and one for the fade.
 */
#include "games/physics/ArcheryAmbience.h"

#include <vector>

#include "app/GameBGLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr uint8_t kDim = 80;

// One step of a glow's fade cycle: a fade to an opacity, or a wait when `fade` is false.
struct FadeStep {
    bool fade;
    uint8_t opacity;
    float seconds;
};

struct Glow {
    const char* picture;
    const char* path;
    float duration;
    FadeStep cycle[3];
};

constexpr const char* kFirstGlow = "guang1_danvwu.png";

constexpr Glow kGlows[] = {
    {kFirstGlow, "guiji1", 40, {{true, kDim, 1}, {true, 255, 1}, {false, 0, 5}}},
    {"guang2_danvwu.png", "guiji2", 38, {{true, 255, 0.8f}, {false, 0, 4}, {true, kDim, 0.3f}}},
    {"guang3_danvwu.png", "guiji3", 40, {{true, 255, 1.2f}, {false, 0, 4.2f}, {true, kDim, 0.5f}}},
    {"guang4_danvwu.png", "guiji4", 45, {{true, kDim, 0.5f}, {true, 255, 1.5f}, {false, 0, 2.7f}}},
    {kFirstGlow, "guiji5", 50, {{true, kDim, 0.5f}, {true, 255, 1.3f}, {false, 0, 3}}},
};

// The steps run in table order and then start over. The first row fades to 80 in 1 s, to 255 in 1
// s and holds that for 5 s, a loop of 7 s.
engine::Action* fadeCycle(const FadeStep (&steps)[3]) {
    std::vector<engine::Action*> parts;
    for (const FadeStep& step : steps) {
        parts.push_back(step.fade ? static_cast<engine::Action*>(engine::FadeTo::create(step.seconds, step.opacity))
                                  : engine::DelayTime::create(step.seconds));
    }
    return engine::RepeatForever::create(engine::Sequence::create(parts));
}

}  // namespace

void addArcheryGlows(engine::Node* backgroundRoot) {
    for (const Glow& glow : kGlows) {
        std::vector<engine::Vec2> points = GameBGLayer::usablePath(backgroundRoot, glow.path);
        // A path without usable points leaves out only its own glow.
        if (points.empty()) {
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::create(glow.picture);
        backgroundRoot->addChild(sprite);
        sprite->runAction(GameBGLayer::wander(points, glow.duration));
        sprite->runAction(fadeCycle(glow.cycle));
    }
}
