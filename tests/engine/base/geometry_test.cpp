/*
 * Checks the vector, rectangle and affine transform arithmetic on values that can be worked out by
 * hand. Angles are in radians and grow counter-clockwise, and rectangles count their edges as
 * inside. Results that pass through a rotation are compared with a tolerance, since the sine and
 * cosine of a rounded pi / 2 are not exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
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
    // A zero vector has no direction; it must come back as zero and not as a division by zero.
    EXPECT_EQ(Vec2().getNormalized(), Vec2());
}

TEST(Vec2, RotateAboutPivotAndAngles) {
    // The offset from the pivot is (1, 0); a quarter turn makes it (0, 1), and adding the pivot
    // gives (1, 2).
    Vec2 p = Vec2(2, 1).rotateByAngle(Vec2(1, 1), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
    EXPECT_NEAR(Vec2(0, 1).getAngle(), M_PI / 2, 1e-6);
    // The angle is signed and runs from the vector itself to the argument, so swapping the two
    // flips the sign.
    EXPECT_NEAR(Vec2(1, 0).getAngle(Vec2(0, 1)), M_PI / 2, 1e-6);
    EXPECT_NEAR(Vec2(0, 1).getAngle(Vec2(1, 0)), -M_PI / 2, 1e-6);
}

struct RectCase {
    const char* what;
    Rect rect;
    Vec2 point;
    bool inside;
};

TEST(Rect, ContainsPointWithEdgesInside) {
    const RectCase cases[] = {
        {"centre", Rect(0, 0, 10, 10), Vec2(5, 5), true},
        {"left edge", Rect(0, 0, 10, 10), Vec2(0, 5), true},
        {"top-right corner", Rect(0, 0, 10, 10), Vec2(10, 10), true},
        {"just outside right", Rect(0, 0, 10, 10), Vec2(10.01f, 5), false},
        {"below", Rect(0, 0, 10, 10), Vec2(5, -0.01f), false},
        {"offset rect", Rect(-5, 20, 2, 2), Vec2(-4, 21), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.what;
    }
}

TEST(Rect, TouchingRectanglesIntersect) {
    Rect a(0, 0, 10, 10);
    // Sharing just an edge, or just the corner (10, 10), is enough.
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5)));
    // x runs from 0 to 21 and y from -5 to 10, hence a size of 21 x 15.
    EXPECT_EQ(a.unionWithRect(Rect(20, -5, 1, 1)), Rect(0, -5, 21, 15));
}

TEST(AffineTransform, ComposeInvertAndApply) {
    // The rightmost factor is applied first.
    AffineTransform t = AffineTransform::translation(10, 20) * AffineTransform::rotation(static_cast<float>(M_PI / 2)) *
                        AffineTransform::scaling(2, 3);
    Vec2 p = t.apply(Vec2(1, 1));
    // scale -> (2, 3); rotate 90 ccw -> (-3, 2); translate -> (7, 22)
    EXPECT_NEAR(p.x, 7, 1e-5);
    EXPECT_NEAR(p.y, 22, 1e-5);
    Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // The result is the upright box around the turned corners: x from 10 - 3 to 10, y from 20 to
    // 20 + 2.
    Rect box = t.apply(Rect(0, 0, 1, 1));
    EXPECT_NEAR(box.getMinX(), 7, 1e-5);
    EXPECT_NEAR(box.getMaxX(), 10, 1e-5);
    EXPECT_NEAR(box.getMinY(), 20, 1e-5);
    EXPECT_NEAR(box.getMaxY(), 22, 1e-5);
}
