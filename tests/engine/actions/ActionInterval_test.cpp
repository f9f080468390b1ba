// The interval and instant bases: progress, exact end and the rest of a step.
#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionInstant.h"

namespace engine {
namespace {

// Drives actions by hand, with no node or action manager, to pin down how step() divides time. The
// probes record what reaches update(): one keeps the progress values, the other counts calls.
// step() returns the part of the step the action did not use, which a sequence needs to start its
// next part in the same frame.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* make(double duration) {
        auto* probe = new ProgressProbe();
        probe->initWithDuration(duration);
        probe->autorelease();
        return probe;
    }
    ProgressProbe* clone() const override { return make(_duration); }
    void update(float t) override { seen.push_back(t); }
    std::vector<float> seen;
};

class CountProbe : public ActionInstant {
public:
    CountProbe* clone() const override { return createAutoreleased<CountProbe>(); }
    bool init() { return true; }
    void update(float) override { ++calls; }
    int calls = 0;
};

TEST(ActionIntervalTest, EndsOnTheFrameItsTimeComesAndReturnsTheRest) {
    struct Case {
        double duration;
        int frames;  // the frame that ends it, at 1/60 s
    };
    // The end frame is the duration times 60, rounded up, and at least 1. For 0.51 s that is 30.6,
    // so frame 31, with 31/60 - 0.51 = 0.0067 s left over.
    const Case cases[] = {{0.5, 30}, {1.9, 114}, {1.0 / 60, 1}, {0.0, 1}, {0.51, 31}, {2.0, 120}};
    for (const Case& c : cases) {
        ProgressProbe* probe = ProgressProbe::make(c.duration);
        probe->startWithTarget(nullptr);
        int frame = 0;
        double rest = 0;
        // The cap ends the loop if an action never finishes.
        while (!probe->isDone() && frame < 1000) {
            ++frame;
            rest = probe->step(1.0 / 60);
        }
        EXPECT_EQ(frame, c.frames) << c.duration;
        EXPECT_EQ(probe->seen.back(), 1.0f) << c.duration;
        EXPECT_NEAR(rest, c.frames / 60.0 - c.duration, 1e-9) << c.duration;
        EXPECT_EQ(probe->step(0.25), 0.25) << "a finished action hands on everything";
    }
}

TEST(ActionIntervalTest, ProgressIsElapsedOverDuration) {
    ProgressProbe* probe = ProgressProbe::make(2.0);
    probe->startWithTarget(nullptr);
    probe->step(0.5);
    probe->step(0.25);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_FLOAT_EQ(probe->seen[0], 0.25f);
    EXPECT_FLOAT_EQ(probe->seen[1], 0.375f);
    EXPECT_DOUBLE_EQ(probe->getElapsed(), 0.75);
}

TEST(ActionInstantTest, ActsOnceAndHandsOnTheWholeStep) {
    CountProbe probe;
    probe.startWithTarget(nullptr);
    EXPECT_EQ(probe.step(0.1), 0.1);
    // An instant uses up no time, so the finished action returns the same 0.1 without a second
    // update().
    EXPECT_EQ(probe.step(0.1), 0.1);
    EXPECT_TRUE(probe.isDone());
    EXPECT_EQ(probe.calls, 1);
    probe.startWithTarget(nullptr);
    probe.step(0);
    EXPECT_EQ(probe.calls, 2) << "a restart acts again";
}

}  // namespace
}  // namespace engine
