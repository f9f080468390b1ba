// The ambient movement of two backgrounds: fireflies over the forest, glows over the witch's castle.
#include "app/GameBGLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

constexpr float kTurnWait = 3;
constexpr uint8_t kDim = 80;

struct Firefly {
    const char* skeleton;
    const char* path;
    float duration;
    float startWait;  // before each round; 0 for a plain wander
};

constexpr Firefly kFireflies[] = {
    {"jiejing_yinghuochong1", "guiji1", 20, 0},
    {"jiejing_yinghuochong2", "guiji2", 23, 5},
    {"jiejing_yinghuochong3", "guiji3", 25, 0},
};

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

constexpr Glow kGlows[] = {
    {"guang1_danvwu.png", "guiji1", 40, {{true, kDim, 1}, {true, 255, 1}, {false, 0, 5}}},
    {"guang2_danvwu.png", "guiji2", 38, {{true, 255, 0.8f}, {false, 0, 4}, {true, kDim, 0.3f}}},
    {"guang3_danvwu.png", "guiji3", 40, {{true, 255, 1.2f}, {false, 0, 4.2f}, {true, kDim, 0.5f}}},
    {"guang4_danvwu.png", "guiji4", 45, {{true, kDim, 0.5f}, {true, 255, 1.5f}, {false, 0, 2.7f}}},
    {"guang1_danvwu.png", "guiji5", 50, {{true, kDim, 0.5f}, {true, 255, 1.3f}, {false, 0, 3}}},
};

engine::Action* fadeCycle(const FadeStep (&steps)[3]) {
    std::vector<engine::Action*> parts;
    for (const FadeStep& step : steps) {
        parts.push_back(step.fade ? static_cast<engine::Action*>(engine::FadeTo::create(step.seconds, step.opacity))
                                  : engine::DelayTime::create(step.seconds));
    }
    return engine::RepeatForever::create(engine::Sequence::create(parts));
}

engine::Action* roundTrip(const std::vector<engine::Vec2>& points, float duration, float startWait) {
    auto* out = engine::CardinalSplineTo::create(duration, points, 0);
    std::vector<engine::Action*> parts;
    if (startWait > 0) {
        parts.push_back(engine::DelayTime::create(startWait));
    }
    parts.push_back(out);
    parts.push_back(engine::DelayTime::create(kTurnWait));
    parts.push_back(out->reverse());
    return engine::RepeatForever::create(engine::Sequence::create(parts));
}

// The path's points, or none with a log line when the layout lacks it.
std::vector<engine::Vec2> usablePath(engine::Node* root, const char* path) {
    std::vector<engine::Vec2> points = GameBGLayer::pathPoints(root, path);
    if (points.empty()) {
        engine::logText(std::string("GameBGLayer: no path ") + path + ", its movement is skipped");
    }
    return points;
}

}  // namespace

std::vector<engine::Vec2> GameBGLayer::pathPoints(engine::Node* root, const std::string& path) {
    std::vector<engine::Vec2> points;
    engine::Node* node = root ? root->getChildByName(path) : nullptr;
    if (!node) {
        return points;
    }
    node->sortAllChildren();
    const engine::AffineTransform toRoot = node->getNodeToParentTransform();
    for (engine::Node* point : node->getChildren()) {
        points.push_back(toRoot.apply(point->getPosition()));
    }
    return points;
}

engine::Action* GameBGLayer::wander(const std::vector<engine::Vec2>& points, float duration) {
    return roundTrip(points, duration, 0);
}

void GameBGLayer::addFireflies(engine::Node* root) {
    for (const Firefly& firefly : kFireflies) {
        std::vector<engine::Vec2> points = usablePath(root, firefly.path);
        if (points.empty()) {
            continue;
        }
        SpineNode* skeleton = GameOther::create_skeleton(root, firefly.skeleton, "daiji", points.front(), true);
        skeleton->runAction(roundTrip(points, firefly.duration, firefly.startWait));
    }
}

void GameBGLayer::addGlows(engine::Node* root) {
    for (const Glow& glow : kGlows) {
        std::vector<engine::Vec2> points = usablePath(root, glow.path);
        if (points.empty()) {
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::create(glow.picture);
        root->addChild(sprite);
        sprite->runAction(wander(points, glow.duration));
        sprite->runAction(fadeCycle(glow.cycle));
    }
}
