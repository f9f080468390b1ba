#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

class DirectorLoop : public testsupport::EngineFixture {};

TEST_F(DirectorLoop, ClockAdvancesOneIntervalPerFrame) {
    frames(60);
    EXPECT_EQ(director->getTotalFrames(), 60u);
    EXPECT_NEAR(director->getTime(), 1.0, 1e-9);
}

TEST_F(DirectorLoop, StoppedLoopRunsNothing) {
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "t");
    director->stopAnimation();
    frames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director->getTotalFrames(), 0u);
    director->startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorLoop, InputComesBeforeTimersWithinAFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> order;
    node->schedule([&order](float) { order.push_back("timer"); }, "t");
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&order](Touch*, Event*) {
        order.push_back("touch");
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(1, 1));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"touch", "timer"}));
}

TEST_F(DirectorLoop, ReplacedSceneTakesEffectNextFrame) {
    Scene* next = Scene::create();
    director->replaceScene(next);
    EXPECT_EQ(director->getRunningScene(), scene);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(DirectorLoop, ResetLeavesNothingBehind) {
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([](float) {}, "t");
    frames(3);
    director->reset();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getTime(), 0);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}
