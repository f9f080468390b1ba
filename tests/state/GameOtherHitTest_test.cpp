// Hit tests against a node scaled to nothing (a picture popping in from scale 0) find nothing.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "state/GameOther.h"
#include "support/EngineFixture.h"

namespace {

// Runs the same two hit tests on one node at scale 0 and then at scale 1, so a miss at 0 comes
// from the scale and not from a badly chosen point.
class CollapsedHitTest : public testsupport::EngineFixture {};

TEST_F(CollapsedHitTest, ANodeScaledToNothingCoversNoPoint) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 100));
    target->setPosition(500, 300);
    scene->addChild(target);
    const engine::Vec2 far(40, 700);
    const engine::Vec2 inside(550, 350);
    for (float scale : {0.0f, 1.0f}) {
        target->setScale(scale);
        // Only the inside point's answer depends on the scale; the far point has to miss at both.
        const bool expectInside = scale > 0;
        EXPECT_FALSE(GameOther::getIsClickNode(target, far)) << scale;
        EXPECT_FALSE(GameOther::getIsClickRectNode(target, far, 30)) << scale;
        EXPECT_EQ(GameOther::getIsClickNode(target, inside), expectInside) << scale;
        EXPECT_EQ(GameOther::getIsClickRectNode(target, inside, 30), expectInside) << scale;
    }
}

}  // namespace
