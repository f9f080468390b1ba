// Timers and actions started from every pass of a frame count from the game time they start at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Where the start happens: the fixture calls it from that place during frame kStartFrame.
enum class Source { BeforeFirstFrame, Touch, Key, ActionCallback, TimerCallback, PerFrameUpdate };

// Late enough that a start mistakenly counted from time 0 would be ten frames off.
constexpr int kStartFrame = 10;
// Must equal the director's step per frame, since delays built from it are meant to end exactly on
// a frame.
constexpr double kFrame = 1.0 / 60.0;

// Measures how long after its start a timer or action fires. A test calls freshEngine(), hands
// startFrom() the code that starts the timer or action with fire() as its callback, then lets
// framesUntilFired() run the loop. The start and the firing each record frame and game time, and
// the test compares the differences.
class FrameTiming : public testsupport::EngineFixture {
protected:
    void SetUp() override { freshEngine(); }

    // A new engine at time 0 with one node on the scene and no marks.
    void freshEngine() {
        // The table tests come through here once per case, so clock, node and marks all begin anew
        // and no case sees another's timers.
        EngineFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
        startedAt = firedAt = 0;
        startedTime = firedTime = -1;
        pendingInput = InputKind::None;
    }

    // Arranges for start to run from source; BeforeFirstFrame runs it at once, at time 0.
    void startFrom(Source source, std::function<void()> start) {
        // Records frame and time just before running start. It holds start by value because most
        // sources call it long after startFrom() has returned.
        auto once = [this, start] {
            startedAt = director->getTotalFrames();
            startedTime = director->getTime();
            start();
        };
        switch (source) {
            case Source::BeforeFirstFrame:
                once();
                break;
            case Source::Touch:
                startFromTouch(once);
                break;
            case Source::Key:
                startFromKey(once);
                break;
            case Source::ActionCallback:
                // Ten frames of 1/60 s, so the callback comes in frame kStartFrame, during the
                // pass that steps actions.
                node->runAction(Sequence::create(DelayTime::create(kStartFrame * kFrame), CallFunc::create(once)));
                break;
            case Source::TimerCallback:
                node->scheduleOnce([once](float) { once(); }, static_cast<float>(kStartFrame * kFrame), "start");
                break;
            case Source::PerFrameUpdate:
                // Called in each frame, but the equality test lets the start through in frame
                // kStartFrame alone.
                director->getScheduler()->scheduleUpdate(
                    [this, once](float) {
                        if (director->getTotalFrames() == kStartFrame)
                            once();
                    },
                    this, 0, false);
                break;
        }
    }

    // Runs frames until the mark is set; the number of frames from the start, or -1.
    int framesUntilFired(int limit = 400) {
        // The longest case starts in frame 10 and waits 114 frames, so it ends at frame 124, well
        // inside the limit. The limit only stops the loop when nothing fires.
        for (int i = 0; i < limit && firedAt == 0; ++i) {
            // True for a single turn of the loop, when nine frames are done and the tenth is about
            // to run, so the input is queued once.
            if (director->getTotalFrames() + 1 == kStartFrame)
                queueStartInput();
            director->mainLoop();
        }
        // A 1 s timer started in frame 10 fires in frame 70 and gives 60.
        return firedAt == 0 ? -1 : static_cast<int>(firedAt - startedAt);
    }

    // The callable holds the fixture, not copies of the marks, so it must not outlive the test. It
    // suits actions directly; timers need a wrapper that takes the float.
    std::function<void()> fire() {
        return [this] {
            firedAt = director->getTotalFrames();
            firedTime = director->getTime();
        };
    }

    // Borrowed: the scene holds the reference, and freshEngine() replaces the pointer.
    Node* node = nullptr;
    uint64_t startedAt = 0;
    // 0 means not fired yet, which is unambiguous because callbacks run inside a frame and those
    // count from 1. startedAt, in contrast, is rightly 0 for a start before the first frame.
    uint64_t firedAt = 0;
    double startedTime = -1;
    double firedTime = -1;

private:
    enum class InputKind { None, Touch, Key };
    // Remembers which input to queue, because the listener is set up at time 0 while the input
    // must wait until just before frame kStartFrame.
    InputKind pendingInput = InputKind::None;

    void startFromTouch(std::function<void()> once) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [once](Touch*, Event*) {
            once();
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        pendingInput = InputKind::Touch;
    }
    void startFromKey(std::function<void()> once) {
        auto* listener = EventListenerKeyboard::create();
        // Listens for the release because queueStartInput() passes false, key up, to queueKey().
        listener->onKeyReleased = [once](KeyCode, Event*) { once(); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        pendingInput = InputKind::Key;
    }
    // Queued after frame kStartFrame - 1, so it is delivered in frame kStartFrame.
    void queueStartInput() {
        if (pendingInput == InputKind::Touch)
            director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(1, 1));
        if (pendingInput == InputKind::Key)
            director->queueKey(KeyCode::KEY_BACK, false);
    }
};

struct SourceCase {
    const char* what;
    Source source;
};

// One entry for each Source, so the tables below cover a start from every place.
const SourceCase kSources[] = {
    {"before the first frame", Source::BeforeFirstFrame},
    {"from a touch", Source::Touch},
    {"from a key", Source::Key},
    {"from an action's callback", Source::ActionCallback},
    {"from a timer's callback", Source::TimerCallback},
    {"from a per-frame update", Source::PerFrameUpdate},
};

struct DelayCase {
    double seconds;
    int frames;
};

// Frames are seconds times 60, as in 1.9 * 60 = 114. Each delay is a whole number of frames, so
// the expected count leaves no room for rounding up.
const DelayCase kDelays[] = {{1.0, 60}, {1.9, 114}, {0.25, 15}, {0.8, 48}};

TEST_F(FrameTiming, AOnceTimerFiresItsDelayAfterTheTimeItWasScheduledFromEveryPass) {
    for (const SourceCase& s : kSources) {
        for (const DelayCase& d : kDelays) {
            freshEngine();
            startFrom(s.source, [this, d] {
                // The lambda owns its copy of the callable and drops the timer's float argument.
                node->scheduleOnce([f = fire()](float) { f(); }, static_cast<float>(d.seconds), "delay");
            });
            // The count must not depend on the source. If a timer started from a touch were also
            // credited with the frame it began in, a 1 s delay would give 59 here.
            EXPECT_EQ(framesUntilFired(), d.frames) << d.seconds << " s timer " << s.what;
            // Checks the game clock as well, since the frame count alone would not show a wrong
            // time reported within the callback.
            EXPECT_NEAR(firedTime - startedTime, d.seconds, 1e-6) << d.seconds << " s timer " << s.what;
        }
    }
}

TEST_F(FrameTiming, ADelayActionCallsBackItsDelayAfterItStartedFromEveryPass) {
    for (const SourceCase& s : kSources) {
        for (const DelayCase& d : kDelays) {
            freshEngine();
            startFrom(s.source, [this, d] {
                // The same cases as for timers, run through the action manager, so both ways of
                // waiting must agree to the frame.
                node->runAction(
                    Sequence::create(DelayTime::create(static_cast<float>(d.seconds)), CallFunc::create(fire())));
            });
            EXPECT_EQ(framesUntilFired(), d.frames) << d.seconds << " s delay action " << s.what;
            EXPECT_NEAR(firedTime - startedTime, d.seconds, 1e-6) << d.seconds << " s delay action " << s.what;
        }
    }
}

TEST_F(FrameTiming, ATimerStartedWithinAFrameFiresNoEarlierThanOneStartedBetweenFrames) {
    // The game time of a frame is its end: a timer from frame N's input and one scheduled just
    // before frame N + 1 (both at time N / 60) fire together.
    director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(1, 1));
    // These are captured by reference, so the frames that fire the timers must run before the test
    // returns.
    uint64_t fromInput = 0, fromOutside = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        node->scheduleOnce([&](float) { fromInput = director->getTotalFrames(); }, 0.5f, "input");
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    frames(1);
    // Frame 1 is over, so the clock stands at 1/60 s, the same time the touch callback saw.
    node->scheduleOnce([&](float) { fromOutside = director->getTotalFrames(); }, 0.5f, "outside");
    frames(40);
    // Started at the time of frame 1 plus 30 frames for 0.5 s makes frame 31.
    EXPECT_EQ(fromInput, 31u);
    EXPECT_EQ(fromOutside, 31u);
}

TEST_F(FrameTiming, AZeroDelayStartedFromInputStillRunsInItsOwnFrame) {
    // Zero seconds after the input's time is that same frame's time.
    director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(1, 1));
    // 0 stands for never run, since the first frame counts as 1.
    uint64_t timerFrame = 0, actionFrame = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        node->scheduleOnce([&](float) { timerFrame = director->getTotalFrames(); }, 0, "now");
        node->runAction(Sequence::create(DelayTime::create(0),
                                         CallFunc::create([&] { actionFrame = director->getTotalFrames(); })));
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The second frame tells a late callback, which would record 2, from one that never came.
    frames(2);
    EXPECT_EQ(timerFrame, 1u);
    EXPECT_EQ(actionFrame, 1u);
}

TEST_F(FrameTiming, AMoveStartedFromInputShowsNoProgressInItsOwnFrame) {
    director->queueTouch(EventTouch::EventCode::BEGAN, Vec2(1, 1));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
        node->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    frames(1);
    // 60 units in 0.5 s is 2 per frame. The frame of the touch adds nothing, so the position is 0
    // after frame 1 and 2 after frame 2.
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 2);
    frames(28);
    // After 30 frames only 29 steps have counted, which makes 58; the 31st frame completes the
    // move.
    EXPECT_LT(node->getPositionX(), 60);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    // The finished action has been taken off the node in the same frame that reached the end.
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActionsInTarget(node), 0u);
}

// Drives a bare Scheduler without a director. beginFrame() marks where a frame opens, and the
// update() that follows credits its time only to timers that were there before the mark.
TEST(SchedulerFrame, TimersScheduledAfterBeginFrameCountFromThatFrame) {
    Scheduler s;
    // Only its address matters, as the key the timers are filed under.
    const int target = 0;
    int early = 0, opened = 0;
    s.scheduleOnce([&early](float) { ++early; }, &target, kFrame, "before");
    s.beginFrame();
    s.scheduleOnce([&opened](float) { ++opened; }, &target, kFrame, "within");
    s.update(kFrame);
    EXPECT_EQ(early, 1) << "scheduled before the frame opened: the frame counts";
    EXPECT_EQ(opened, 0) << "scheduled within the frame: the frame does not count";
    // The second update is the first that counts for "within", and one kFrame is its whole delay.
    s.update(kFrame);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace engine
