// The toss layer's plans: where a throw starts and how it flies, and what a wave holds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/physics/FruitLayer.h"

namespace {

// The plan is random, so 3000 draws are checked against its limits. On a width of 1024 the middle
// is 512: a start at 400 must fly right, one at 600 left.
TEST(FruitLayerPlan, ThrowsRiseFromTheMiddleTowardsTheOtherSide) {
    for (int i = 0; i < 3000; ++i) {
        const FruitLayer::Throw t = FruitLayer::planThrow(1024, 1);
        ASSERT_GE(t.x, 300);
        ASSERT_LE(t.x, 724);
        if (t.x < 512) {
            ASSERT_GE(t.vx, 100);
            ASSERT_LE(t.vx, 305);
        } else {
            ASSERT_GE(t.vx, -300);
            ASSERT_LE(t.vx, -105);
        }
        ASSERT_GE(t.vy, 400);
        ASSERT_LE(t.vy, 452);
    }
}

TEST(FruitLayerPlan, AWaveHoldsOneToThreeDifferentKindsAndNoClock) {
    for (int i = 0; i < 2000; ++i) {
        const std::vector<SliceKind> wave = FruitLayer::planWave();
        ASSERT_GE(wave.size(), 1u);
        ASSERT_LE(wave.size(), 3u);
        // A set drops repeats, so equal sizes mean that the kinds in the wave differ: two of one
        // kind and one of another would give 2 against 3.
        EXPECT_EQ(std::set<SliceKind>(wave.begin(), wave.end()).size(), wave.size());
        for (SliceKind kind : wave) {
            ASSERT_NE(kind, SliceKind::clock);
            ASSERT_NE(kind, SliceKind::piece);
        }
    }
}

}  // namespace
