/*
 * Checks vector arithmetic, lengths and rotation; angles are in radians and count counterclockwise
 * as positive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Vec2.h"

using namespace engine;

TEST(Vec2, ArithmeticAndLength) {
    Vec2 a(3, 4);
    EXPECT_FLOAT_EQ(a.length(), 5);
    EXPECT_EQ(a + Vec2(1, 1), Vec2(4, 5));
    EXPECT_EQ(a - Vec2(1, 1), Vec2(2, 3));
    EXPECT_EQ(a * 2, Vec2(6, 8));
    EXPECT_FLOAT_EQ(a.distance(Vec2(0, 0)), 5);
    EXPECT_FLOAT_EQ(a.getNormalized().length(), 1);
    // A zero vector has no direction and stays zero.
    EXPECT_EQ(Vec2().getNormalized(), Vec2());
}

TEST(Vec2, RotateAboutPivotAndAngles) {
    // From the pivot the point is (1, 0); a quarter turn makes that (0, 1), so it lands on (1, 2).
    Vec2 p = Vec2(2, 1).rotateByAngle(Vec2(1, 1), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
    EXPECT_NEAR(Vec2(0, 1).getAngle(), M_PI / 2, 1e-6);
    EXPECT_NEAR(Vec2(1, 0).getAngle(Vec2(0, 1)), M_PI / 2, 1e-6);
    EXPECT_NEAR(Vec2(0, 1).getAngle(Vec2(1, 0)), -M_PI / 2, 1e-6);
}
