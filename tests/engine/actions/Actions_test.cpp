// The actions on running nodes: timing through the frame loop, curves, composites and lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Runs actions on nodes of a live scene, mostly through the director's frame loop at 60 frames a
// second, so times become frame counts: 0.5 s is 30 frames. Curves and jumps are also checked by
// calling update() directly with a progress value, which leaves the clock out. The cases cover how
// composites pass time to their parts, and what happens when a running action stops others or
// removes its own target or another node.
class ActionsTest : public testsupport::EngineFixture {
protected:
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    // The frame (counted from 1) on which the predicate first holds, or -1 within the limit.
    int frameWhen(const std::function<bool()>& predicate, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            director->mainLoop();
            if (predicate())
                return frame;
        }
        return -1;
    }
};

TEST_F(ActionsTest, SequenceHandsTheRestOfAFrameToTheNextPart) {
    struct Case {
        double moveSeconds;
        int callbackFrame;
    };
    // The callback must come on the frame in which the move ends, not one later. 0.51 s ends
    // within frame 31, and a move of no length lets the callback run on the first frame.
    const Case cases[] = {{0.5, 30}, {1.9, 114}, {0.51, 31}, {0.0, 1}};
    for (const Case& c : cases) {
        Node* node = addNode();
        int calledOn = -1;
        node->runAction(Sequence::create(MoveBy::create(c.moveSeconds, Vec2(60, 0)), CallFunc::create([&] {
                                             calledOn = static_cast<int>(director->getTotalFrames());
                                         })));
        const uint64_t start = director->getTotalFrames();
        frameWhen([&] { return calledOn >= 0; });
        EXPECT_EQ(calledOn - static_cast<int>(start), c.callbackFrame) << c.moveSeconds;
        EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f) << "the move ends exactly on its mark";
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, RepeatRunsItsCountAndForeverKeepsGoing) {
    Node* node = addNode();
    int repeated = 0;
    int forever = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.25), CallFunc::create([&] { ++repeated; })), 3));
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.25), CallFunc::create([&] { ++forever; }))));
    // A round takes 15 frames. The repeat is through after 45, while the endless one reaches 4
    // rounds at frame 60 and 12 at 180.
    frames(60);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 4) << "0.25 s steps in one second, each on its own frame";
    frames(120);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 12);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    int moves = 0;
    Node* mover = addNode();
    mover->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.1, Vec2(10, 0)), CallFunc::create([&] { ++moves; })), 5));
    frames(40);
    EXPECT_EQ(moves, 5);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 50.0f);
}

TEST_F(ActionsTest, EaseCurvesAtSamplePoints) {
    // Expected values worked out by hand from the curves' formulas.
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float t;
        float eased;
    };
    // EaseOut with rate 2 gives 0.25^(1/2) = 0.5 and EaseIn with rate 3 gives 0.5^3 = 0.125.
    // Elastic out is 2^(-10t) * sin((t - p/4) * 2pi / p) + 1; with p = 0.4 and t = 0.2 that is
    // 0.25 * 1 + 1 = 1.25. The curves may leave the range 0 to 1, and the inner move has to follow
    // them there.
    const Case cases[] = {
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        {"elastic out early", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.1f, 1.25f},
        {"elastic out, period 0.4", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4); }, 0.2f, 1.25f},
        {"elastic out ends on 1", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.0f, 1.0f},
        {"out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
        {"in, rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125f},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        ActionInterval* eased = c.wrap(MoveBy::create(1.0, Vec2(100, 0)));
        eased->startWithTarget(node);
        eased->update(c.t);
        EXPECT_NEAR(node->getPositionX(), 100 * c.eased, 1e-3) << c.name;
    }
}

TEST_F(ActionsTest, JumpsPeakAtTheirHeightAndLandOnTheMark) {
    struct Case {
        int jumps;
        float t;
        Vec2 expected;
    };
    // The height is 40 * 4 * f * (1 - f), f being the fraction of the current jump. One jump at
    // 0.25 gives 160 * 0.25 * 0.75 = 30; two jumps at 0.25 are halfway through the first, at 40.
    const Case cases[] = {
        {1, 0.5f, Vec2(50, 40)}, {1, 0.25f, Vec2(25, 30)}, {2, 0.25f, Vec2(25, 40)},
        {2, 0.5f, Vec2(50, 0)},  {1, 1.0f, Vec2(100, 0)},  {3, 1.0f, Vec2(100, 0)},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        JumpBy* jump = JumpBy::create(1.0, Vec2(100, 0), 40, c.jumps);
        jump->startWithTarget(node);
        jump->update(c.t);
        EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-3) << c.jumps << " jumps at " << c.t;
        EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-3) << c.jumps << " jumps at " << c.t;
    }
    Node* node = addNode();
    node->setPosition(10, 10);
    node->runAction(JumpTo::create(0.5, Vec2(200, 10), 30, 2));
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.0f);
}

TEST_F(ActionsTest, SplinesPassTheirPointsAndEndOnTheLast) {
    // Four points make three stretches of equal time, so frame 20 of 60 falls on the second point.
    // The relative spline adds the node's start, ending at 1000 + 300 and 1000 + 100.
    const std::vector<Vec2> points = {Vec2(0, 0), Vec2(100, 50), Vec2(200, 0), Vec2(300, 100)};
    Node* absolute = addNode();
    absolute->runAction(CardinalSplineTo::create(1.0, points, 0.5f));
    Node* relative = addNode();
    relative->setPosition(1000, 1000);
    relative->runAction(CardinalSplineBy::create(1.0, points, 0.5f));
    frames(20);
    EXPECT_NEAR(absolute->getPositionX(), 100, 0.5f) << "a third of the way is the second point";
    EXPECT_NEAR(absolute->getPositionY(), 50, 0.5f);
    frames(40);
    EXPECT_FLOAT_EQ(absolute->getPositionX(), 300.0f);
    EXPECT_FLOAT_EQ(absolute->getPositionY(), 100.0f);
    EXPECT_FLOAT_EQ(relative->getPositionX(), 1300.0f);
    EXPECT_FLOAT_EQ(relative->getPositionY(), 1100.0f);
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility) {
    Node* node = addNode();
    node->runAction(Blink::create(1.0, 5));
    std::vector<bool> seen;
    for (int frame = 1; frame <= 60; ++frame) {
        director->mainLoop();
        if (frame % 3 == 0 && frame < 60)
            seen.push_back(node->isVisible());
    }
    // Each 0.2 s blink is hidden for its first half and shown for its second.
    for (size_t i = 0; i < seen.size(); ++i) {
        const int frame = static_cast<int>(i + 1) * 3;
        // A blink takes 12 frames: frame 3 gives 0.25 and is hidden, frame 9 gives 0.75 and is
        // shown, while 6 and 12 fall on a boundary and are skipped.
        const double blinks = frame / 60.0 * 5;
        // The small addition keeps a whole number that comes out slightly too low from being
        // floored to the one below.
        const double within = blinks - std::floor(blinks + 1e-6);
        if (std::fabs(within - 0.5) < 1e-6 || std::fabs(within) < 1e-6)
            continue;  // on a boundary
        EXPECT_EQ(seen[i], within > 0.5) << "frame " << frame;
    }
    EXPECT_TRUE(node->isVisible()) << "ends as it started";

    Node* hidden = addNode();
    hidden->setVisible(false);
    hidden->runAction(Blink::create(0.5, 2));
    frames(40);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(ActionsTest, SpawnEndsWithItsLongestPartAndFadesTintScalesRotateArrive) {
    Node* node = addNode();
    bool done = false;
    node->runAction(Sequence::create(Spawn::create(FadeTo::create(0.5, 100), TintTo::create(0.25, 10, 20, 30),
                                                   ScaleTo::create(1.0, 2.0f), RotateBy::create(0.75, 90)),
                                     CallFunc::create([&] { done = true; })));
    // After 0.5 s the fade and the tint have arrived, but the scale needs the full second, and the
    // callback waits for it.
    frames(30);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor().r, 10);
    EXPECT_EQ(node->getColor().b, 30);
    EXPECT_FALSE(done);
    frames(30);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
}

TEST_F(ActionsTest, ReverseTimeAndCloneReplayTheSameMotion) {
    Node* original = addNode();
    Node* copy = addNode();
    Node* backwards = addNode();
    Action* move = Sequence::create(MoveBy::create(0.5, Vec2(30, 0)), MoveBy::create(0.5, Vec2(0, 30)));
    original->runAction(move);
    // Cloned after the original was started, so the copy must keep its own target and progress.
    copy->runAction(move->clone());
    // ReverseTime runs the progress from 1 to 0, so the node comes back from (50, 50) to its
    // start.
    backwards->runAction(ReverseTime::create(MoveTo::create(1.0, Vec2(50, 50))));
    frames(15);
    EXPECT_FLOAT_EQ(copy->getPositionX(), original->getPositionX());
    EXPECT_FLOAT_EQ(copy->getPositionY(), original->getPositionY());
    frames(45);
    EXPECT_FLOAT_EQ(copy->getPositionX(), 30.0f);
    EXPECT_FLOAT_EQ(copy->getPositionY(), 30.0f);
    EXPECT_NEAR(backwards->getPositionX(), 0.0f, 1e-4) << "a reversed move ends where a forward one starts";
}

TEST_F(ActionsTest, TagsPauseAndStop) {
    Node* node = addNode();
    Action* tagged = MoveBy::create(1.0, Vec2(60, 0));
    tagged->setTag(1222);
    node->runAction(tagged);
    node->runAction(RotateBy::create(1.0, 60));
    EXPECT_EQ(node->getActionByTag(1222), tagged);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(30);
    director->getActionManager()->pauseTarget(node);
    // Paused frames do not count towards either action. The rotation has 30 frames before and 30
    // after, which make up its full second and 60 degrees, while the move stays at the 30 it had
    // when stopped.
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f) << "paused targets do not move";
    director->getActionManager()->resumeTarget(node);
    node->stopActionByTag(1222);
    EXPECT_EQ(node->getActionByTag(1222), nullptr);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsMayRemoveTheirTargetOrStopEachOther) {
    Node* removed = addNode();
    // The test holds its own reference, as RemoveSelf takes the node off the scene and the checks
    // still read it; the release() at the end gives it back.
    removed->retain();
    bool ranAfterRemoval = false;
    removed->runAction(Sequence::create(DelayTime::create(0.1), RemoveSelf::create(),
                                        CallFunc::create([&] { ranAfterRemoval = true; })));
    Node* stopper = addNode();
    bool ranAfterStop = false;
    stopper->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    // The callback stops the very sequence it runs in, as well as the move beside it, which gets
    // about one frame: 100/60, or 1.7, well below 10.
    stopper->runAction(Sequence::create(CallFunc::create([&] { stopper->stopAllActions(); }),
                                        CallFunc::create([&] { ranAfterStop = true; })));
    Node* killer = addNode();
    Node* victim = addNode();
    // No check reads the victim afterwards, since its removal may free it. What counts is that the
    // frame loop goes on after a target vanishes in the middle of a step.
    victim->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    killer->runAction(CallFunc::create([&] { victim->removeFromParent(); }));
    frames(30);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_FALSE(ranAfterRemoval) << "cleanup stops the rest of the sequence";
    EXPECT_FALSE(ranAfterStop);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0u);
    EXPECT_LT(stopper->getPositionX(), 10.0f);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActionsInTarget(removed), 0u);
    removed->release();
}

TEST_F(ActionsTest, ShowHideAndPlaceAreInstant) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(Hide::create(), Place::create(Vec2(7, 8)), DelayTime::create(0.5), Show::create()));
    // Hide and Place use no time, so both act in the first frame and the delay gets that whole
    // step: Show comes on frame 30, not 31.
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getPositionX(), 7.0f);
    frames(29);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace engine
