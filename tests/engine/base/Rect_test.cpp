/*
 * Checks that edges belong to a rectangle, both for points and for two rectangles that only touch,
 * and that a union spans both.
 */
#include <gtest/gtest.h>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

using namespace engine;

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
        // The label names the failing row, as all rows share this line.
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.what;
    }
}

TEST(Rect, TouchingRectanglesIntersect) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));
    // Only the corner (10, 10) is shared, and that is enough.
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5)));
    // x runs from 0 to 21 and y from -5 to 10, which gives 21 by 15.
    EXPECT_EQ(a.unionWithRect(Rect(20, -5, 1, 1)), Rect(0, -5, 21, 15));
}
