/*
 * Places one looping firefly skeleton at the start of each usable background path and sends it
 * wandering along that path, with its own duration and wait taken from a table.
 */
#include "games/physics/SlicingAmbience.h"

#include "app/GameBGLayer.h"
#include "engine/scene/Node.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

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

}  // namespace

void addSlicingFireflies(engine::Node* backgroundRoot) {
    for (const Firefly& firefly : kFireflies) {
        std::vector<engine::Vec2> points = GameBGLayer::usablePath(backgroundRoot, firefly.path);
        // The skeleton starts at points.front(), which needs at least one point; an empty path
        // simply gets no firefly.
        if (points.empty()) {
            continue;
        }
        SpineNode* skeleton =
            GameOther::create_skeleton(backgroundRoot, firefly.skeleton, "daiji", points.front(), true);
        skeleton->runAction(GameBGLayer::wander(points, firefly.duration, firefly.startWait));
    }
}
