// The browser's frame clock: how many game frames each browser frame runs.
#include <gtest/gtest.h>

#include <vector>

#include "host/FrameClock.h"

namespace {

using host::FrameClock;

// The frames due at each browser frame, the browser's clock given at each.
std::vector<int> framesAt(const std::vector<double>& times) {
    FrameClock clock;
    std::vector<int> due;
    for (double now : times) {
        due.push_back(clock.framesDue(now));
    }
    return due;
}

TEST(FrameClock, RunsSixtyGameFramesASecondWhateverTheDisplaysRate) {
    struct Case {
        const char* display;
        std::vector<double> times;
        std::vector<int> due;
    };
    const Case cases[] = {
        {"60 Hz", {100, 116.7, 133.3, 150, 166.7}, {1, 1, 1, 1, 1}},
        {"60 Hz with a millisecond of jitter", {100, 117.5, 132.6, 150.9, 165.9}, {1, 1, 1, 1, 1}},
        {"120 Hz", {0, 8.3, 16.6, 24.9, 33.2, 41.5, 49.8}, {1, 0, 1, 0, 1, 0, 1}},
        {"30 Hz", {0, 33.3, 66.7, 100}, {1, 2, 2, 2}},
        // A stall catches up a few frames, then the clock counts on from where it stands.
        {"a one-second stall", {0, 16.7, 1016.7, 1033.3, 1050}, {1, 1, 4, 1, 1}},
        {"a clock that goes back", {1000, 1016.7, 900, 1033.3}, {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framesAt(c.times), c.due) << c.display;
    }
}

TEST(FrameClock, CountsAfreshAfterARestart) {
    FrameClock clock;
    EXPECT_EQ(clock.framesDue(0), 1);
    EXPECT_EQ(clock.framesDue(16.7), 1);
    clock.restart();
    // Ten minutes in the background: one frame, not four, and no debt afterwards.
    EXPECT_EQ(clock.framesDue(600000), 1);
    EXPECT_EQ(clock.framesDue(600016.7), 1);
}

}  // namespace
