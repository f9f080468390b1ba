// The outline checks before Box2D sees a polygon.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/physics/SafePolygon.h"

namespace {

// Feeds outlines to safeConvexPolygon and setSafePolygonShape and checks that they agree: the
// shape is set exactly when the hull has points.
TEST(SafePolygon, RefusesWhatBox2DCannotUseAndKeepsAConvexHull) {
    const float nan = std::nanf("");
    const struct {
        const char* what;
        std::vector<b2Vec2> points;
        // The hull's point count, or 0 for a refusal. The square with an inner point passes five
        // in and gets 4 back.
        int expected;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
        {"square with a point inside", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}}, 4},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"nine points", {{0, 0}, {1, 0}, {2, 0.2f}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {-0.5f, 1}}, 0},
        {"points welded to two", {{0, 0}, {0.001f, 0}, {1, 0}, {1.002f, 0.001f}}, 0},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
        {"too small an area", {{0, 0}, {0.01f, 0}, {0.01f, 0.01f}}, 0},
        {"not a number", {{0, 0}, {1, 0}, {nan, 1}}, 0},
    };
    for (const auto& c : cases) {
        // Holds b2_maxPolygonVertices points, the most Box2D allows in one polygon, which is why
        // the nine-point outline is refused.
        b2Vec2 out[b2_maxPolygonVertices];
        EXPECT_EQ(safeConvexPolygon(c.points.data(), static_cast<int>(c.points.size()), out), c.expected) << c.what;
        b2PolygonShape shape;
        EXPECT_EQ(setSafePolygonShape(shape, c.points.data(), static_cast<int>(c.points.size())), c.expected > 0)
            << c.what;
    }
}

}  // namespace
