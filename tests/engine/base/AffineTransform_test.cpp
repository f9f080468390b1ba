/*
 * Checks on one combined transform that a product applies its rightmost factor first, that the
 * inverse leads back, and that a rect becomes the box around its moved corners.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/base/Vec2.h"

using namespace engine;

TEST(AffineTransform, ComposeInvertAndApply) {
    AffineTransform t = AffineTransform::translation(10, 20) * AffineTransform::rotation(static_cast<float>(M_PI / 2)) *
                        AffineTransform::scaling(2, 3);
    Vec2 p = t.apply(Vec2(1, 1));
    // scale -> (2, 3); rotate 90 ccw -> (-3, 2); translate -> (7, 22)
    EXPECT_NEAR(p.x, 7, 1e-5);
    EXPECT_NEAR(p.y, 22, 1e-5);
    Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // Scaled to 2 by 3, the square turns to x -3..0 and y 0..2, then moves to x 7..10 and y
    // 20..22.
    Rect box = t.apply(Rect(0, 0, 1, 1));
    EXPECT_NEAR(box.getMinX(), 7, 1e-5);
    EXPECT_NEAR(box.getMaxX(), 10, 1e-5);
    EXPECT_NEAR(box.getMinY(), 20, 1e-5);
    EXPECT_NEAR(box.getMaxY(), 22, 1e-5);
}
