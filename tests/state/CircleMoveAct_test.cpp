// The spiral move: frame-tied turning about a centre with a radius that grows or shrinks each frame.
#include <gtest/gtest.h>

#include <cmath>

#include "state/CircleMoveAct.h"
#include "support/EngineFixture.h"

namespace {

using V = engine::Vec2;

// Nodes go into the fixture's running scene, so advancing frames drives their actions. One second
// is 60 frames here, which the expected angles and radii rely on.
class CircleMoveActTest : public testsupport::EngineFixture {
protected:
    engine::Node* addNode(const V& at) {
        engine::Node* node = engine::Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
};

// The 90 degrees are spread over 60 frames, 1.5 degrees each, so the distance is checked after
// every frame and not just at the end.
TEST_F(CircleMoveActTest, WithoutAScaleStepTheNodeStaysOnItsCircle) {
    const V centre(500, 400);
    engine::Node* node = addNode(V(600, 400));
    node->runAction(CircleMoveAct::create(1, centre, 0, 90));
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_NEAR(node->getPosition().distance(centre), 100, 1e-3) << "frame " << i;
    }
    // A quarter turn counter-clockwise over the duration.
    EXPECT_NEAR(node->getPositionX(), 500, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 500, 1e-2);
}

// The step is added to the factor, not compounded: after 30 frames it is 1 + 30 * 0.01 = 1.3,
// giving a radius of 130, where compounding would give about 135.
TEST_F(CircleMoveActTest, TheRadiusFactorGrowsByTheStepEachFrame) {
    const V centre(0, 0);
    engine::Node* node = addNode(V(100, 0));
    node->runAction(CircleMoveAct::create(0.5f, centre, 0.01f, 360));
    frames(10);
    EXPECT_NEAR(node->getPosition().length(), 100 * 1.1f, 1e-2);
    frames(20);
    EXPECT_NEAR(node->getPosition().length(), 100 * 1.3f, 1e-2);
    EXPECT_NEAR(node->getPositionX(), 130, 1e-2);  // a full turn in 30 frames
    EXPECT_NEAR(node->getPositionY(), 0, 1e-2);
}

// Checked at frame 50 of 60, while the move still runs: 200 * (1 - 50 * 0.01) = 100.
TEST_F(CircleMoveActTest, AnInwardSpiralShrinks) {
    engine::Node* node = addNode(V(0, 200));
    node->runAction(CircleMoveAct::create(1, V(0, 0), -0.01f, 180));
    frames(50);
    EXPECT_NEAR(node->getPosition().length(), 100, 1e-2);
}

TEST_F(CircleMoveActTest, ACloneTurnsAnotherNodeAboutTheSameCentreFromItsOwnPosition) {
    const V centre(100, 100);
    CircleMoveAct* original = CircleMoveAct::create(1, centre, 0, 180);
    engine::Node* first = addNode(V(200, 100));
    engine::Node* second = addNode(V(100, 150));
    first->runAction(original);
    // The clone shares centre, step and angle but must take its radius from its own node: 50 here
    // against 100 for the first. Half a turn about (100, 100) brings (100, 150) to (100, 50).
    second->runAction(original->clone());
    frames(60);
    EXPECT_NEAR(first->getPositionX(), 0, 1e-2);
    EXPECT_NEAR(first->getPositionY(), 100, 1e-2);
    EXPECT_NEAR(second->getPositionX(), 100, 1e-2);
    EXPECT_NEAR(second->getPositionY(), 50, 1e-2);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
}

}  // namespace
