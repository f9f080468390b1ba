/*
 * Steps the director frame by frame and checks what one frame does and in which order: queued
 * input, then timers, with a replaced scene taken up at the next frame. The first group looks at
 * the clock, stopping, scene changes and reset. The second installs a frame-end hook that collects
 * one cost record per frame, then checks how loading frames, time spent and draw calls are put
 * down to frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/LayerColor.h"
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
    // The ten stopped frames are not made up for: one frame after the restart gives one tick.
    director->startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorLoop, InputComesBeforeTimersWithinAFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> order;
    // The timer is set up before the listener and the touch, so the order recorded comes from the
    // frame and not from the order of registration.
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
    // replaceScene only notes the new scene; the old one goes on running until the next frame
    // begins its work.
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

class DirectorFrameCost : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hook goes in after the base set-up has prepared the director. It is called once a
        // frame, so costs[i] belongs to frame i + 1.
        director->setFrameEndHook([this](const FrameCost& cost) { costs.push_back(cost); });
    }
    std::vector<FrameCost> costs;
};

TEST_F(DirectorFrameCost, OnlyTheFrameThatMarksItselfIsALoadingFrame) {
    // Two and a half frames is past frame 2 and short of frame 3, so the callback falls in the
    // third frame, costs[2], with half a frame to spare against rounding.
    scene->scheduleOnce([this](float) { director->markLoadingFrame(); }, 2.5f / 60.0f, "build");
    director->markLoadingFrame();  // between frames: belongs to no frame
    frames(5);
    ASSERT_EQ(costs.size(), 5u);
    std::vector<bool> loading;
    for (const FrameCost& cost : costs)
        loading.push_back(cost.loading);
    EXPECT_EQ(loading, (std::vector<bool>{false, false, true, false, false}));
    // The record carries the time after the clock has moved on, hence 3/60 for the third frame.
    EXPECT_NEAR(costs[2].gameTime, 3.0 / 60.0, 1e-9);
}

TEST_F(DirectorFrameCost, CountsTheGamesWorkButNotTheHostsHook) {
    using std::chrono::milliseconds;
    // The sleep counts as work although it uses almost no processor time, so the cost measured is
    // elapsed time.
    scene->scheduleOnce([](float) { std::this_thread::sleep_for(milliseconds(5)); }, 0, "work");
    director->setAfterDrawHook([] { std::this_thread::sleep_for(milliseconds(60)); });
    frames(1);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_GE(costs[0].cpuSeconds, 0.005);
    // The hook sleeps for 60 ms, so a cost that included it could not stay under 50 ms. The gap
    // between 5 and 50 leaves room for a slow machine.
    EXPECT_LT(costs[0].cpuSeconds, 0.050);
}

TEST_F(DirectorFrameCost, TheRecorderCountsFramesWithoutBecomingTheRenderer) {
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10));
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 10, 10));
    frames(1);
    // With neither a renderer nor a recorder nothing is counted, even though the scene has two
    // layers to draw.
    EXPECT_EQ(costs.back().drawing.drawCalls, 0u);
    NullRenderer recorder;
    director->setFrameRecorder(&recorder);
    frames(1);
    EXPECT_EQ(director->getRenderer(), nullptr);
    // The layers differ only in colour, which travels in the vertices, so they share one draw
    // call: 2 * 4 = 8 vertices.
    EXPECT_EQ(costs.back().drawing.drawCalls, 1u);
    EXPECT_EQ(costs.back().drawing.vertices, 8u);
}
