// The touch mediator base: its listener, the guide hand and the closing animations.
#include <gtest/gtest.h>

#include "app/GameMediator.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "support/EngineFixture.h"

namespace {

class GameMediatorTest : public testsupport::EngineFixture {
protected:
    // Both halves of the tap are queued at the same point, and the single frame after them
    // delivers both.
    void touch(const engine::Vec2& at) {
        director->queueTouch(engine::EventTouch::EventCode::BEGAN, at);
        director->queueTouch(engine::EventTouch::EventCode::ENDED, at);
        frames(1);
    }
};

// A mediator that claims every touch.
class ClaimingMediator : public GameMediator {
public:
    // Hides the base class's create(), which would build a plain GameMediator without the override
    // and the counter.
    static ClaimingMediator* create() { return engine::createAutoreleased<ClaimingMediator>(); }
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        // Returning true claims the touch. Swallowing only matters for a claimed touch, so the
        // test below needs this.
        return true;
    }
    int began = 0;
};

TEST_F(GameMediatorTest, SwallowingDecidesWhetherLayersBelowSeeAClaimedTouch) {
    for (bool swallow : {true, false}) {
        // Each pass starts from a fresh director and scene, so the listener and mediator of the
        // first pass cannot take part in the second.
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frames(1);
        int below = 0;
        engine::Node* under = engine::Node::create();
        scene->addChild(under);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The comma expression counts the touch and then returns true, so the lower node claims
        // what reaches it.
        listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below, true; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
        ClaimingMediator* mediator = ClaimingMediator::create();
        mediator->setSwallowTouches(swallow);
        // Added after the lower node with the same order, so the mediator lies on top and is asked
        // first.
        scene->addChild(mediator);
        touch(engine::Vec2(10, 10));
        EXPECT_EQ(mediator->began, 1) << swallow;
        EXPECT_EQ(below, swallow ? 0 : 1) << swallow;
    }
}

TEST_F(GameMediatorTest, OneGuideHandAtATime) {
    GameMediator* mediator = GameMediator::create();
    scene->addChild(mediator);
    mediator->addHead(scene, engine::Vec2(10, 20));
    engine::Sprite* hand = mediator->getHead();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // While a hand is showing, further requests neither replace nor move it. The hand stays at
    // (10, 20), although addMoveHead still adds its action to the existing sprite.
    mediator->addHead(scene, engine::Vec2(99, 99));
    mediator->addMoveHead(scene, engine::Vec2(50, 50), engine::Vec2(150, 50));
    EXPECT_EQ(mediator->getHead(), hand);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u) << "the moving variant still starts its action";
    mediator->removeHead();
    EXPECT_EQ(mediator->getHead(), nullptr);
    EXPECT_EQ(hand->getParent(), nullptr);
    // Removing again with no hand left must do nothing.
    mediator->removeHead();
}

TEST_F(GameMediatorTest, OneWayHandSlidesFadesAndStartsOver) {
    GameMediator* mediator = GameMediator::create();
    scene->addChild(mediator);
    mediator->addOneMoveHead(scene, engine::Vec2(0, 0), engine::Vec2(160, 0));
    engine::Sprite* hand = mediator->getHead();
    // Half of the 160 units in 0.8 s means 100 units a second and a slide of 1.6 s. The fade
    // follows it, which is why the hand is partly transparent at 1.8 s.
    frames(48);  // 0.8 s: half way
    EXPECT_NEAR(hand->getPositionX(), 80, 1);
    frames(60);  // 1.8 s: fading
    EXPECT_LT(hand->getOpacity(), 255);
    frames(20);  // 2.13 s: back at the start
    EXPECT_EQ(hand->getOpacity(), 255);
    // At 100 units a second, less than 10 means the new slide began under 0.1 s ago. Position and
    // opacity are both reset for it.
    EXPECT_LT(hand->getPositionX(), 10);
}

TEST_F(GameMediatorTest, RemovingTheHandAfterItsParentWentIsSafe) {
    GameMediator* mediator = GameMediator::create();
    scene->addChild(mediator);
    engine::Node* panel = engine::Node::create();
    scene->addChild(panel);
    mediator->addHead(panel, engine::Vec2());
    panel->removeFromParent();
    // The frame gives the engine the chance to free the panel and the hand with it. removeHead()
    // then has to cope with a hand that is already gone, and getHead() must report null.
    frames(1);
    mediator->removeHead();
    EXPECT_EQ(mediator->getHead(), nullptr);
}

TEST_F(GameMediatorTest, AHandThatWentWithItsParentMakesRoomForANewOne) {
    GameMediator* mediator = GameMediator::create();
    scene->addChild(mediator);
    engine::Node* panel = engine::Node::create();
    scene->addChild(panel);
    mediator->addHead(panel, engine::Vec2());
    panel->removeFromParent();
    frames(1);
    // The rule of one hand covers only a hand that is still there. If the mediator went on
    // counting the lost one, this call would be ignored like the second addHead in
    // OneGuideHandAtATime.
    mediator->addHead(scene, engine::Vec2(30, 40));
    ASSERT_NE(mediator->getHead(), nullptr);
    EXPECT_EQ(mediator->getHead()->getParent(), scene);
    EXPECT_EQ(mediator->getHead()->getPosition(), engine::Vec2(30, 40));
}

// A mediator that counts the end hook.
class EndingMediator : public GameMediator {
public:
    static EndingMediator* create() { return engine::createAutoreleased<EndingMediator>(); }
    // Only counts the call, so the test can tell how often closing reached its end.
    void onVirtualEndAction() override { ++ended; }
    int ended = 0;
};

TEST_F(GameMediatorTest, ClosingHappensOnceWhicheverWayIsAskedFirst) {
    EndingMediator* mediator = EndingMediator::create();
    engine::Node* layout = engine::Node::create();
    mediator->addChild(layout);
    mediator->setReaderUINode(layout);
    scene->addChild(mediator);
    // The first request wins: a second closing animation and a direct onEnd() are both ignored
    // while it runs. The layout shrinks to 0, the hook runs once, and the mediator stays in the
    // scene.
    mediator->onEndAction(1);
    mediator->onEndAction(2);
    mediator->onEnd();
    frames(60);
    EXPECT_EQ(mediator->ended, 1);
    EXPECT_FLOAT_EQ(layout->getScaleX(), 0);
    EXPECT_EQ(mediator->getParent(), scene) << "onEnd was ignored";
}

TEST_F(GameMediatorTest, DropInFromTheMiddleThenEndRemovesTheMediator) {
    GameMediator* mediator = GameMediator::create();
    engine::Node* layout = engine::Node::create();
    mediator->addChild(layout);
    mediator->setReaderUINode(layout);
    scene->addChild(mediator);
    mediator->onStartAction(2);
    // 384 is half of the 768 window height. It is read before a frame has run, so the offset must
    // be set at once; otherwise the mediator would show at its final place first.
    EXPECT_FLOAT_EQ(mediator->getPositionY(), 384);
    frames(50);
    EXPECT_NEAR(mediator->getPositionY(), 0, 0.01);
    // onEnd() takes the mediator out of the scene, which may drop the last reference to it. The
    // extra one keeps the object alive for the getParent() check and is given back at the end.
    mediator->retain();
    mediator->onEnd();
    frames(31);
    EXPECT_EQ(mediator->getParent(), nullptr);
    mediator->release();
}

TEST_F(GameMediatorTest, PopInsBringBackAStretchedLayoutsShape) {
    for (int way : {0, 1}) {
        GameMediator* mediator = GameMediator::create();
        engine::Node* layout = engine::Node::create();
        // The two scales differ from each other and from 1, so a pop-in that ended at a plain 1 or
        // used one value for both axes would fail.
        layout->setScale(1.25f, 0.9f);  // stretched to a wide window
        mediator->addChild(layout);
        mediator->setReaderUINode(layout);
        scene->addChild(mediator);
        if (way == 0) {
            mediator->onAction();
        } else {
            mediator->onStartAction(1);
        }
        // Both ways set the scale to 0 immediately, so they have to remember the layout's own
        // scale before they start.
        EXPECT_FLOAT_EQ(layout->getScaleX(), 0) << way;
        frames(60);
        EXPECT_FLOAT_EQ(layout->getScaleX(), 1.25f) << way;
        EXPECT_FLOAT_EQ(layout->getScaleY(), 0.9f) << way;
    }
}

}  // namespace
