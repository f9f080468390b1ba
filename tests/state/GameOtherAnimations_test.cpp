// GameOther's frame-animation table.
#include <gtest/gtest.h>

#include "engine/actions/Animation.h"
#include "engine/actions/AnimationFrame.h"
#include "engine/base/Trace.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "state/GameOther.h"
#include "support/EngineFixture.h"

namespace {

// Calls GameOther::createAnimation by index and checks what comes back: timing, loop count and
// frame count for chosen entries, then the pictures behind indices 0 to 10.
class GameOtherAnimationsTest : public testsupport::EngineFixture {};

TEST_F(GameOtherAnimationsTest, FrameAnimationTable) {
    const struct {
        int index;
        size_t frames;
        float delay;
        unsigned loops;
        bool restore;
        const char* first;
    } cases[] = {{0, 2, 0.1f, 1, false, "_niezi_guanka4.png"},
                 {3, 2, 0.3f, 2, false, "handClick_1.png"},
                 {5, 6, 0.2f, 1, true, "yanwu1.png"},
                 {6, 3, 0.5f, 1, false, "watu1_migong.png"},
                 {10, 3, 0.1f, 1, true, "gongzhulian1_1_2.png"},
                 {11, 0, 0.3f, 1, false, nullptr},
                 {-1, 0, 0.3f, 1, false, nullptr}};
    for (const auto& c : cases) {
        engine::Animation* animation = GameOther::createAnimation(c.index);
        // An index outside the table, here 11 and -1, must still give an animation, with no
        // frames, a delay of 0.3 and one loop, so a null ends the test before it is used.
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->getFrames().size(), c.frames) << c.index;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay) << c.index;
        EXPECT_EQ(animation->getLoops(), c.loops) << c.index;
        EXPECT_EQ(animation->getRestoreOriginalFrame(), c.restore) << c.index;
    }
}

TEST_F(GameOtherAnimationsTest, EveryFrameIsAPictureOfThePack) {
    // The capture must exist before the first animation is created, or a picture reported missing
    // in the loop would not be in the trace checked at the end.
    engine::TraceCapture trace;
    for (int index = 0; index <= 10; ++index) {
        engine::Animation* animation = GameOther::createAnimation(index);
        for (engine::AnimationFrame* frame : animation->getFrames()) {
            EXPECT_FALSE(frame->getSpriteFrame()->getTexture()->isStandIn()) << index;
        }
    }
    EXPECT_TRUE(trace.texts("missing").empty());
}

}  // namespace
