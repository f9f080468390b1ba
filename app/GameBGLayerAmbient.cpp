// The paths and round trips the houses' background ambience moves along.
#include "app/GameBGLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {

constexpr float kTurnWait = 3;

}  // namespace

std::vector<engine::Vec2> GameBGLayer::pathPoints(engine::Node* root, const std::string& path) {
    std::vector<engine::Vec2> points;
    engine::Node* node = root ? root->getChildByName(path) : nullptr;
    if (!node) {
        return points;
    }
    // The order of the children is the order of the points along the path, so they are sorted
    // before being read.
    node->sortAllChildren();
    // The points lie in the path node's space, and its transform brings them into the root's. With
    // the path node at (100, 50), neither scaled nor turned, a point at (10, 0) becomes (110, 50).
    const engine::AffineTransform toRoot = node->getNodeToParentTransform();
    for (engine::Node* point : node->getChildren()) {
        points.push_back(toRoot.apply(point->getPosition()));
    }
    return points;
}

std::vector<engine::Vec2> GameBGLayer::usablePath(engine::Node* root, const char* path) {
    std::vector<engine::Vec2> points = pathPoints(root, path);
    if (points.empty()) {
        engine::logText(std::string("GameBGLayer: no path ") + path + ", its movement is skipped");
    }
    return points;
}

engine::Action* GameBGLayer::wander(const std::vector<engine::Vec2>& points, float duration, float startWait) {
    auto* out = engine::CardinalSplineTo::create(duration, points, 0);
    std::vector<engine::Action*> parts;
    // The start wait is part of the repeated sequence, so it comes back every round: with duration
    // 4 and startWait 2, a round lasts 2 + 4 + 3 + 4 = 13 s.
    if (startWait > 0) {
        parts.push_back(engine::DelayTime::create(startWait));
    }
    parts.push_back(out);
    parts.push_back(engine::DelayTime::create(kTurnWait));
    parts.push_back(out->reverse());
    return engine::RepeatForever::create(engine::Sequence::create(parts));
}
