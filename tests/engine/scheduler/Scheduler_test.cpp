/*
 * Drives a scheduler by hand, one fixed 1/60 s step at a time, and checks in which frame each
 * callback runs. Callbacks bump a local counter or append to a list, and runFrames turns counter
 * changes into frame numbers. Targets are plain ints whose addresses tell their timers apart. The
 * later tests change the schedule from inside a running callback, where the order within one pass
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scheduler/Scheduler.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Runs frames until the predicate's count changes; returns the frame numbers at which it fired.
std::vector<int> runFrames(Scheduler& s, int frames, const int& counter) {
    // Frame numbers start at 1 on each call. All the frames run, and two calls within one frame
    // leave a single entry.
    std::vector<int> fired;
    int last = counter;
    for (int f = 1; f <= frames; ++f) {
        s.update(kFrame);
        if (counter != last) {
            fired.push_back(f);
            last = counter;
        }
    }
    return fired;
}

// repeat counts the firings after the first, so 2 gives three. A delay takes the place of the
// first interval: 1.0 s then 0.25 s fires on frames 60 and 75.
struct TimerCase {
    const char* what;
    double interval;
    unsigned repeat;
    double delay;
    std::vector<int> frames;
};
}  // namespace

TEST(Scheduler, TimerFrameTable) {
    const TimerCase cases[] = {
        {"once after 1.9 s fires on frame 114", 0, 0, 1.9, {114}},
        {"once after 0.5 s", 0, 0, 0.5, {30}},
        {"every 0.5 s, three times", 0.5, 2, 0, {30, 60, 90}},
        {"delay then interval", 0.25, 1, 1.0, {60, 75}},
        {"every frame twice", 0, 1, 0, {1, 2}},
    };
    const int kObject = 0;
    for (const auto& c : cases) {
        Scheduler s;
        int count = 0;
        s.schedule([&count](float) { ++count; }, &kObject, c.interval, c.repeat, c.delay, false, "t");
        // 130 frames run past the latest expected firing, 114, so an extra or late call shows up
        // as well.
        EXPECT_EQ(runFrames(s, 130, count), c.frames) << c.what;
        // A timer that has used up its repeats must take itself off the schedule.
        EXPECT_FALSE(s.isScheduled("t", &kObject)) << c.what;
    }
}

TEST(Scheduler, RepeatForeverKeepsItsRhythm) {
    Scheduler s;
    int count = 0;
    const int target = 0;
    s.schedule([&count](float) { ++count; }, &target, 0.1, Scheduler::REPEAT_FOREVER, 0, false, "t");
    auto fired = runFrames(s, 600, count);
    // 0.1 s is 6 frames, so 600 frames hold 100 firings. Time lost at each firing would push the
    // last one past frame 600.
    ASSERT_EQ(fired.size(), 100u);
    EXPECT_EQ(fired.front(), 6);
    EXPECT_EQ(fired.back(), 600);
}

TEST(Scheduler, UnscheduleInsideItsOwnCallback) {
    Scheduler s;
    int count = 0;
    const int target = 0;
    s.schedule(
        [&](float) {
            ++count;
            s.unschedule("t", &target);
        },
        &target, 0, Scheduler::REPEAT_FOREVER, 0, false, "t");
    runFrames(s, 5, count);
    EXPECT_EQ(count, 1);
}

TEST(Scheduler, CancellingAnotherTimerInsideACallback) {
    Scheduler s;
    std::vector<std::string> calls;
    const int a = 0, b = 0;
    // Both timers fall due on frame 6. The first one scheduled runs first, so the second must be
    // dropped although it is due in the same pass.
    s.schedule(
        [&](float) {
            calls.push_back("a");
            s.unscheduleAllForTarget(&b);
        },
        &a, 0, 0, 0.1, false, "x");
    s.schedule([&](float) { calls.push_back("b"); }, &b, 0, 0, 0.1, false, "x");
    for (int i = 0; i < 10; ++i)
        s.update(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST(Scheduler, RescheduleFromInsideReplacesTheTimer) {
    Scheduler s;
    int count = 0;
    const int target = 0;
    // The function captures itself by reference to be scheduled again, so it has to outlive the
    // frames run below.
    std::function<void(float)> again = [&](float) {
        ++count;
        if (count < 3)
            s.scheduleOnce(again, &target, 0.5, "t");
    };
    s.scheduleOnce(again, &target, 0.5, "t");
    auto fired = runFrames(s, 200, count);
    // Each new 0.5 s counts from the firing that asked for it, and the finished timer must not
    // take its successor with the same key away.
    EXPECT_EQ(fired, (std::vector<int>{30, 60, 90}));
}

TEST(Scheduler, UpdatesRunByPriorityThenOrder) {
    Scheduler s;
    std::vector<int> order;
    const int t1 = 0, t2 = 0, t3 = 0;
    s.scheduleUpdate([&](float) { order.push_back(1); }, &t1, 5, false);
    s.scheduleUpdate([&](float) { order.push_back(2); }, &t2, -1, false);
    s.scheduleUpdate([&](float) { order.push_back(3); }, &t3, 5, false);
    s.update(kFrame);
    // Lower priorities run first, and the two with priority 5 keep the order they were added in.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(Scheduler, PausedTargetsWaitAndResume) {
    Scheduler s;
    int count = 0;
    const int target = 0;
    s.schedule([&count](float) { ++count; }, &target, 0, Scheduler::REPEAT_FOREVER, 0, false, "t");
    s.pauseTarget(&target);
    runFrames(s, 3, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(s.isTargetPaused(&target));
    s.resumeTarget(&target);
    runFrames(s, 3, count);
    // Three frames give three calls, so the paused frames are not made up for.
    EXPECT_EQ(count, 3);
    // A timer scheduled while its target is paused starts paused.
    const int other = 0;
    s.pauseTarget(&other);
    int otherCount = 0;
    s.schedule([&otherCount](float) { ++otherCount; }, &other, 0, 0, 0, false, "o");
    runFrames(s, 2, otherCount);
    EXPECT_EQ(otherCount, 0);
}

TEST(Scheduler, UpdateAddedDuringAPassWaitsForTheNextFrame) {
    Scheduler s;
    int late = 0;
    const int a = 0, b = 0;
    s.scheduleUpdate([&](float) { s.scheduleUpdate([&late](float) { ++late; }, &b, 0, false); }, &a, 0, false);
    s.update(kFrame);
    EXPECT_EQ(late, 0);
    s.update(kFrame);
    // The first callback adds the same target again in this frame, yet the count is 1, not 2.
    EXPECT_EQ(late, 1);
}
