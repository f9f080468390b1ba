/*
 * Plays short animations on a two-bone figure through AnimationState and checks the current entry,
 * the listener calls and the resulting pose. Calling update moves time on and fires the
 * completion, start and end notices, while apply writes the pose into the skeleton. Tests of the
 * pose therefore need both calls in that order, and some tests of timing call update alone. Table
 * tests build a new state for each case so that nothing carries over from the one before.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// "one" lasts 1 s and turns the bone to 10 degrees; "two" lasts 0.5 s and turns it to 60 (from
// 30 at its start); "left" holds x at 10 and rotation 0; "right" holds rotation 60 only; "beat"
// fires "tick" at 0.25 s in a 0.5 s loop.
const char* kFigure = R"({"bones":[{"name":"root"},{"name":"b","parent":"root"}],
  "events":{"tick":{"int":3}},
  "animations":{
    "one":{"bones":{"b":{"rotate":[{"angle":0},{"time":1,"angle":10}]}}},
    "two":{"bones":{"b":{"rotate":[{"angle":30},{"time":0.5,"angle":60}]}}},
    "left":{"bones":{"b":{"rotate":[{"angle":0}],"translate":[{"x":10}]}}},
    "right":{"bones":{"b":{"rotate":[{"angle":60}]}}},
    "beat":{"events":[{"time":0.25,"name":"tick"}],"bones":{"b":{"rotate":[{"time":0.5}]}}},
    "still":{}
  }})";

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(skeletontest::load(kFigure)), skeleton(data), state(data) {}

    // Advances and poses frame by frame, as the skeleton node does.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Plain truncation would lose a frame whenever the
        // float product lands just under a whole number.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            state.update(kFrame);
            state.apply(skeleton);
        }
    }
    // Index 1 is bone "b", the one that the animations of this figure move.
    float rotation() const { return skeleton.getBones()[1].rotation; }
    float x() const { return skeleton.getBones()[1].x; }
    const std::string& currentName() const { return state.getCurrent(0)->getAnimationName(); }

    // Stays ahead of skeleton and state, because members are initialised in the order of
    // declaration and both are built from it.
    SkeletonData* data;
    Skeleton skeleton;
    AnimationState state;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(AnimationStateTest, CompletionCountsOverTimeWithAndWithoutLooping) {
    // "one" lasts 1 s, so looping for 2.5 s completes it twice, while without looping it completes
    // once however long it runs on.
    struct Case {
        bool loop;
        float seconds;
        int completes;
    } cases[] = {{true, 0.5f, 0},  {true, 1.0f, 1},  {true, 2.5f, 2}, {true, 3.0f, 3},
                 {false, 0.5f, 0}, {false, 1.0f, 1}, {false, 3.0f, 1}};
    for (const Case& c : cases) {
        AnimationState fresh(data);
        int completes = 0;
        fresh.setCompleteListener([&](TrackEntry*) { ++completes; });
        fresh.setAnimation(0, "one", c.loop);
        int frames = static_cast<int>(c.seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            fresh.update(kFrame);
        EXPECT_EQ(completes, c.completes) << (c.loop ? "looping " : "once ") << c.seconds;
    }
}

TEST_F(AnimationStateTest, ANonLoopingAnimationHoldsItsLastPose) {
    TrackEntry* entry = state.setAnimation(0, "one", false);
    run(0.5f);
    // Half of the 1 s turn to 10 degrees gives 5. The next 2 s go past the end, where the angle
    // stays at 10 and the entry stays current.
    EXPECT_NEAR(rotation(), 5, 1e-3);
    run(2);
    EXPECT_NEAR(rotation(), 10, 1e-5);
    EXPECT_EQ(state.getCurrent(0), entry);
    EXPECT_TRUE(entry->isComplete());
}

TEST_F(AnimationStateTest, ALoopingAnimationWraps) {
    state.setAnimation(0, "one", true);
    // 1.5 s wraps to 0.5 s within the second loop, which is 5 degrees again.
    run(1.5f);
    EXPECT_NEAR(rotation(), 5, 1e-3);
}

TEST_F(AnimationStateTest, AQueuedAnimationStartsWhenTheFirstEnds) {
    state.setAnimation(0, "one", false);
    TrackEntry* queued = state.addAnimation(0, "two", true, 0);
    ASSERT_NE(queued, nullptr);
    // Set after setAnimation, so the start of "one" is not in the list.
    state.setStartListener([&](TrackEntry* e) { notices.push_back("start " + e->getAnimationName()); });
    state.setEndListener([&](TrackEntry* e) { notices.push_back("end " + e->getAnimationName()); });
    // "one" ends on frame 60. Stopping at 59 and then taking a single step pins the change to that
    // exact frame.
    run(59 * kFrame);
    EXPECT_EQ(currentName(), "one");
    run(kFrame);
    EXPECT_EQ(currentName(), "two");
    EXPECT_EQ(notices, (std::vector<std::string>{"end one", "start two"}));
    // On the frame of the change "two" is at its very start, 30 degrees. A quarter second later it
    // is halfway to 60, hence 45.
    EXPECT_NEAR(rotation(), 30, 1e-3);
    run(0.25f);
    EXPECT_NEAR(rotation(), 45, 1e-2);
}

TEST_F(AnimationStateTest, QueueDelaysCountFromTheStartOfThePreviousEntryOrFromAnEmptyTrack) {
    state.setAnimation(0, "one", true);
    // An explicit delay counts from the start of "one", not from its loop end. The change is due
    // at 0.5 s, between the checks at 0.45 s and 0.55 s.
    state.addAnimation(0, "two", false, 0.5f);
    run(0.45f);
    EXPECT_EQ(currentName(), "one");
    run(0.1f);
    EXPECT_EQ(currentName(), "two");

    AnimationState empty(data);
    empty.addAnimation(1, "one", false, 0.25f);
    // On an empty track the queued entry becomes current at once, though it still waits out its
    // delay before it plays.
    ASSERT_NE(empty.getCurrent(1), nullptr);
    empty.update(0.2f);
    empty.apply(skeleton);
    EXPECT_NEAR(rotation(), 0, 1e-5);  // still waiting
    // 0.75 s have now passed in all. Less the delay of 0.25 s that leaves 0.5 s of play, or 5
    // degrees.
    empty.update(0.55f);
    empty.apply(skeleton);
    EXPECT_NEAR(rotation(), 5, 1e-3);
}

// Delay 0 queues at the end of the entry before, its next loop end when it loops, less the mix.
TEST_F(AnimationStateTest, AQueueWithoutDelayWaitsForTheNextLoopEndLessTheMix) {
    struct Case {
        float mix;
        float playedBefore;
        // With 1.2 s played the next loop end is at 2 s, and a mix of 0.25 s moves the start
        // forward to 1.75 s.
        float startsAt;  // seconds after the first entry started
    } cases[] = {{0, 0, 1}, {0, 1.5f, 2}, {0.25f, 0, 0.75f}, {0.25f, 1.2f, 1.75f}};
    for (const Case& c : cases) {
        AnimationState fresh(data);
        // The mix has to be known before addAnimation, because the delay is read back right after
        // that call.
        fresh.setMix("one", "two", c.mix);
        fresh.setAnimation(0, "one", true);
        int frames = static_cast<int>(c.playedBefore * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            fresh.update(kFrame);
        TrackEntry* queued = fresh.addAnimation(0, "two", false, 0);
        EXPECT_NEAR(queued->getDelay(), c.startsAt, 1e-4) << c.mix << " " << c.playedBefore;
        // For the last case this is (1.75 - 1.2) * 60 = 33 frames: after 32 of them "one" is still
        // current, and the 33rd brings "two".
        int wait = static_cast<int>((c.startsAt - c.playedBefore) * 60 + 0.5f);
        for (int i = 0; i + 1 < wait; ++i)
            fresh.update(kFrame);
        EXPECT_EQ(fresh.getCurrent(0)->getAnimationName(), "one") << c.mix << " " << c.playedBefore;
        fresh.update(kFrame);
        EXPECT_EQ(fresh.getCurrent(0)->getAnimationName(), "two") << c.mix << " " << c.playedBefore;
    }
}

TEST_F(AnimationStateTest, SetAnimationReplacesWhatPlaysAndWhatIsQueued) {
    state.setAnimation(0, "one", false);
    state.addAnimation(0, "two", false, 0);
    state.setEndListener([&](TrackEntry* e) { notices.push_back("end " + e->getAnimationName()); });
    run(0.5f);
    state.setAnimation(0, "right", true);
    // Runs past the 1 s mark where the queued "two" would have begun. Dropped before it started,
    // it gives no end notice either.
    run(2);
    EXPECT_EQ(currentName(), "right");
    EXPECT_EQ(notices, std::vector<std::string>{"end one"});
    // An unknown name returns null and leaves the track as it was. A negative track index is
    // refused with null too.
    EXPECT_EQ(state.setAnimation(0, "nothing", true), nullptr);
    EXPECT_EQ(currentName(), "right");
    EXPECT_EQ(state.addAnimation(-1, "one", true, 0), nullptr);
}

TEST_F(AnimationStateTest, MixingCrossFadesSharedTimelinesAndFadesTheRestToSetup) {
    state.setMix("left", "right", 0.5f);
    state.setAnimation(0, "left", true);
    run(0.1f);
    EXPECT_NEAR(x(), 10, 1e-5);
    state.setAnimation(0, "right", true);
    run(0.25f);
    // Halfway through the 0.5 s mix, rotation lies midway between 0 and 60. One frame of this mix
    // is worth 2 degrees, so the tolerance still catches a mix that is a frame off.
    EXPECT_NEAR(rotation(), 30, 0.5f);
    // "right" has no translate timeline, so x has nothing to fade to but the setup value 0, and
    // half of 10 is left.
    EXPECT_NEAR(x(), 5, 0.1f);
    ASSERT_NE(state.getCurrent(0)->getMixingFrom(), nullptr);
    run(0.3f);
    EXPECT_NEAR(rotation(), 60, 1e-4);
    EXPECT_NEAR(x(), 0, 1e-4);
    // The mix is over after 0.55 s, and the entry must then let go of the one it came from.
    EXPECT_EQ(state.getCurrent(0)->getMixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, DefaultMixAppliesToPairsWithoutTheirOwn) {
    state.setDefaultMix(0.2f);
    // Naming an unknown animation is refused. The pair used below has no mix of its own, so the
    // default of 0.2 s applies and 0.1 s is halfway.
    EXPECT_FALSE(state.setMix("left", "nothing", 1));
    state.setAnimation(0, "left", true);
    run(0.1f);
    state.setAnimation(0, "right", true);
    run(0.1f);
    EXPECT_NEAR(rotation(), 30, 0.5f);
    run(0.2f);
    EXPECT_NEAR(rotation(), 60, 1e-4);
}

TEST_F(AnimationStateTest, EntryListenersRunBeforeTheStatesInOrder) {
    state.setStartListener([&](TrackEntry*) { notices.push_back("state start"); });
    state.setCompleteListener([&](TrackEntry*) { notices.push_back("state complete"); });
    state.setEndListener([&](TrackEntry*) { notices.push_back("state end"); });
    TrackEntry* entry = state.setAnimation(0, "two", false);
    // An entry exists only once setAnimation has returned it, so its own listeners can be attached
    // no earlier than here and the start notice comes from the state alone.
    entry->setCompleteListener([&](TrackEntry*) { notices.push_back("entry complete"); });
    entry->setEndListener([&](TrackEntry*) { notices.push_back("entry end"); });
    run(1);
    // Reaching the end at 0.5 s gave the complete notices but no end. The end comes only when the
    // entry leaves the track, here by clearing it.
    state.clearTrack(0);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(notices,
              (std::vector<std::string>{"state start", "entry complete", "state complete", "entry end", "state end"}));
}

// The figure creation helper of the game restarts the animation from the complete listener.
TEST_F(AnimationStateTest, ACompleteListenerMaySetTheNextAnimation) {
    int completes = 0;
    state.setCompleteListener([&](TrackEntry* entry) {
        ++completes;
        // Replaces the current entry while update is still handling it, so the state must cope
        // with its track changing under a callback.
        state.setAnimation(0, entry->getAnimationName(), false);
    });
    state.setAnimation(0, "two", false);
    // Three plays of 0.5 s need 1.5 s. The spare 0.1 s allows for time lost at a restart but is
    // too short for a fourth completion.
    run(1.6f);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(currentName(), "two");
}

TEST_F(AnimationStateTest, TimeScalesSpeedUpStateAndEntries) {
    int completes = 0;
    state.setCompleteListener([&](TrackEntry*) { ++completes; });
    state.setTimeScale(2);
    TrackEntry* entry = state.setAnimation(0, "one", true);
    run(1);
    EXPECT_EQ(completes, 2);
    // The two scales multiply: 2 * 0.5 = 1, so this second adds one completion where the first
    // second added two.
    entry->setTimeScale(0.5f);
    run(1);
    EXPECT_EQ(completes, 3);
}

TEST_F(AnimationStateTest, EventsFireOncePerLoop) {
    std::vector<int> values;
    state.setEventListener([&](TrackEntry*, const SkeletonEvent& event) { values.push_back(event.intValue); });
    state.setAnimation(0, "beat", true);
    run(1.3f);
    // The loop lasts 0.5 s, so ticks fall at 0.25, 0.75 and 1.25 s. The key gives no int of its
    // own and takes 3 from the event's definition.
    EXPECT_EQ(values, (std::vector<int>{3, 3, 3}));
}

TEST_F(AnimationStateTest, AnAnimationWithoutKeysCompletesAtOnce) {
    int completes = 0;
    state.setCompleteListener([&](TrackEntry*) { ++completes; });
    // With no timelines the duration is zero. Over 30 frames the completion must still be told
    // once, not once per frame.
    state.setAnimation(0, "still", false);
    run(0.5f);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimationStateTest, HigherTracksApplyOverLowerOnes) {
    state.setAnimation(0, "one", true);
    state.setAnimation(1, "right", true);
    run(0.5f);
    // Both tracks turn the same bone. Track 0 alone would give 5 degrees, so 60 shows that track 1
    // is applied later and wins.
    EXPECT_NEAR(rotation(), 60, 1e-4);
    state.clearTrack(1);
    run(kFrame);
    // Track 0 kept running underneath, so one frame later its own angle of about 5.17 shows again.
    EXPECT_NEAR(rotation(), 5.1f, 0.2f);
}
