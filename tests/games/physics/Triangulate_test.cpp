// Ear clipping: the triangles of a contour, either way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "games/physics/Triangulate.h"

namespace {

// Runs Triangulate::Process on regular, concave and self-crossing contours and checks the
// triangles it returns as a flat list, three corners each. The contours made here run
// counter-clockwise around (100, 100), and reversing one gives the clockwise input. Results are
// compared as sets, so the order in which triangles are found does not matter.
std::vector<Vector2d> regularPolygon(int n, float radius) {
    std::vector<Vector2d> points;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({100 + radius * std::cos(a), 100 + radius * std::sin(a)});
    }
    return points;
}

using Triangle = std::array<std::pair<float, float>, 3>;

// Each triangle as its corners rotated to start at the smallest, so equal triangles compare equal.
std::set<Triangle> triangleSet(const std::vector<Vector2d>& list) {
    std::set<Triangle> result;
    // Adding 2 to i, not subtracting it from the size, keeps an empty list from wrapping the
    // unsigned count.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        Triangle t{{{list[i].x, list[i].y}, {list[i + 1].x, list[i + 1].y}, {list[i + 2].x, list[i + 2].y}}};
        // Rotating keeps the winding, which sorting would lose: a clockwise triangle still differs
        // from its counter-clockwise twin.
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        result.insert(t);
    }
    return result;
}

// Twice the triangle's area, positive when counter-clockwise: (0,0), (10,0), (10,10) gives 10 * 10
// - 0 * 10 = 100.
float signedArea(const Vector2d& a, const Vector2d& b, const Vector2d& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST(Triangulate, ClockwiseAndCounterClockwiseGiveTheSameCounterClockwiseTriangles) {
    const std::vector<std::vector<Vector2d>> shapes = {
        regularPolygon(5, 40),
        {{0, 0}, {60, 0}, {60, 60}, {30, 20}, {0, 60}},  // concave: a notch in the top
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
    };
    for (const auto& counterClockwise : shapes) {
        std::vector<Vector2d> clockwise(counterClockwise.rbegin(), counterClockwise.rend());
        std::vector<Vector2d> a;
        std::vector<Vector2d> b;
        EXPECT_TRUE(Triangulate::Process(counterClockwise, a));
        EXPECT_TRUE(Triangulate::Process(clockwise, b));
        // A square can be split along either diagonal, so equal sets also mean both directions
        // chose the same one.
        EXPECT_EQ(triangleSet(a), triangleSet(b));
        // The five-point shapes give 3 triangles, or 9 corners; the square gives 2, or 6 corners.
        EXPECT_EQ(a.size(), (counterClockwise.size() - 2) * 3);
        for (size_t i = 0; i < a.size(); i += 3) {
            EXPECT_GT(signedArea(a[i], a[i + 1], a[i + 2]), 0);
            EXPECT_GT(signedArea(b[i], b[i + 1], b[i + 2]), 0);
        }
    }
}

TEST(Triangulate, AConvexPolygonOfNPointsGivesNMinusTwoTrianglesAndUnderThreeNothing) {
    for (int n = 3; n <= 12; ++n) {
        std::vector<Vector2d> out;
        EXPECT_TRUE(Triangulate::Process(regularPolygon(n, 50), out)) << n;
        EXPECT_EQ(out.size(), static_cast<size_t>(3 * (n - 2))) << n;
    }
    for (int n = 0; n < 3; ++n) {
        std::vector<Vector2d> out;
        EXPECT_FALSE(Triangulate::Process(regularPolygon(n, 50), out)) << n;
        EXPECT_TRUE(out.empty());
    }
}

TEST(Triangulate, ASelfCrossingContourKeepsWhatItFoundAndStops) {
    const std::vector<Vector2d> bowTie = {{0, 0}, {40, 40}, {40, 0}, {0, 40}, {20, 60}, {-20, 60}};
    std::vector<Vector2d> out;
    // The return value is left unchecked, since either answer is accepted. What matters is that
    // the call ends with whole triangles and at most (6 - 2) * 3 = 12 corners.
    Triangulate::Process(bowTie, out);
    EXPECT_EQ(out.size() % 3, 0u);
    EXPECT_LE(out.size(), (bowTie.size() - 2) * 3);
}

}  // namespace
