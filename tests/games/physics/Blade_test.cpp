// The blade trail: its pushes, its limit, its strip and its fade, which runs per frame with or without drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "games/physics/Blade.h"
#include "games/physics/BladeStrip.h"
#include "support/EngineFixture.h"

namespace {

// Feeds points to the blade trail and checks the path it keeps, the triangle strip built from it
// and its fade after the finger lifts. The path runs from the newest point at the front to the
// oldest at the back. The fade advances with the frames the fixture runs, so the blade has to be
// in the scene. The last test checks the strip's angle and side-point functions without any blade.
class BladeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        blade = Blade::createWithMaximumPoint(50);
        scene->addChild(blade);
        frames(1);
    }
    Blade* blade = nullptr;
};

TEST_F(BladeTest, APushFarFromTheHeadFillsTheGapInEvenStepsAndANearOneAddsItself) {
    const struct {
        float distance;
        size_t added;
    } cases[] = {{25, 3}, {4, 1}, {10, 2}, {9.9f, 1}};
    // A gap of 25 is split into 3 steps of about 8.33 and one of 10 into 2 steps of 5, while 9.9
    // stays a single step: a new step starts at each full 10 points.
    for (const auto& c : cases) {
        blade->clear();
        blade->pushEx(engine::Vec2(100, 100));
        blade->pushEx(engine::Vec2(100 + c.distance, 100));
        const auto& path = blade->getPath();
        ASSERT_EQ(path.size(), 1 + c.added) << c.distance;
        EXPECT_FLOAT_EQ(path.front().x, 100 + c.distance);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            EXPECT_NEAR(path[i].x - path[i + 1].x, c.distance / static_cast<float>(c.added), 1e-4) << c.distance;
        }
    }
}

TEST_F(BladeTest, ALongSwipeNeverHoldsMoreThanTheLimit) {
    // Pushes are at least 17 apart, so each adds two points or more and the limit is soon reached.
    for (int i = 0; i < 200; ++i) {
        blade->pushEx(engine::Vec2(static_cast<float>(i * 17), static_cast<float>((i * 7) % 300)));
        EXPECT_LE(blade->getPath().size(), 50u);
    }
    EXPECT_EQ(blade->getPath().size(), 50u);
}

TEST_F(BladeTest, TheStripHasTwoVerticesPerPointBeyondTheFirstFromThreePoints) {
    blade->pushEx(engine::Vec2(0, 0));
    blade->pushEx(engine::Vec2(5, 0));
    EXPECT_EQ(blade->getStripVertexCount(), 0);
    blade->pushEx(engine::Vec2(9, 0));
    // Three points give 2 * (3 - 1) = 4 vertices: one at the head, two beside the middle point and
    // one at the tip.
    ASSERT_EQ(blade->getStripVertexCount(), 4);
    const auto& v = blade->getVertices();
    const auto& uv = blade->getCoordinates();
    EXPECT_FLOAT_EQ(v[0].x, 9);
    EXPECT_FLOAT_EQ(v[3].x, 0) << "the tip is the oldest point";
    EXPECT_FLOAT_EQ(uv[0].x, 0);
    EXPECT_FLOAT_EQ(uv[1].x, 0.25f);
    EXPECT_FLOAT_EQ(uv[3].x, 0.75f);
    // The first pair sits at the second point, 5 to each side of the segment running left.
    EXPECT_NEAR(v[1].x, 5, 1e-4);
    EXPECT_NEAR(std::fabs(v[1].y - v[2].y), 10, 1e-4);
}

TEST_F(BladeTest, AfterTheFingerLiftsPushesChangeNothingAndTheTrailFadesOnePointAFrame) {
    // Steps of 8 stay below the 10 that would split them, so six pushes make six points.
    for (int i = 0; i < 6; ++i) {
        blade->pushEx(engine::Vec2(static_cast<float>(i * 8), 0));
    }
    ASSERT_EQ(blade->getPath().size(), 6u);
    blade->willPop = true;
    blade->pushEx(engine::Vec2(500, 500));
    EXPECT_EQ(blade->getPath().size(), 6u);
    frames(3);
    EXPECT_EQ(blade->getPath().size(), 3u);
    // This frame brings the path from three points to two, where the blade empties itself and
    // lowers willPop.
    frames(1);
    EXPECT_TRUE(blade->getPath().empty()) << "at two points it clears itself";
    EXPECT_FALSE(blade->willPop);
    blade->pushEx(engine::Vec2(1, 1));
    EXPECT_EQ(blade->getPath().size(), 1u) << "an empty blade takes points again";
}

TEST(BladeStrip, AxisSegmentsTakeTheirAnglesExactly) {
    const float pi = 3.14159265f;
    EXPECT_FLOAT_EQ(bladeSegmentAngle(engine::Vec2(3, 3), engine::Vec2(3, 3)), 0);
    EXPECT_FLOAT_EQ(bladeSegmentAngle(engine::Vec2(0, 0), engine::Vec2(0, 5)), pi / 2);
    EXPECT_FLOAT_EQ(bladeSegmentAngle(engine::Vec2(0, 0), engine::Vec2(0, -5)), -pi / 2);
    // A segment running straight left takes -pi, where atan2 would give +pi for the same
    // direction.
    EXPECT_FLOAT_EQ(bladeSegmentAngle(engine::Vec2(0, 0), engine::Vec2(-5, 0)), -pi);
    engine::Vec2 left;
    engine::Vec2 right;
    // The segment runs upwards, so its left side lies at negative x.
    bladeSidePoints(engine::Vec2(0, 0), engine::Vec2(0, 10), 5, left, right);
    EXPECT_NEAR(left.x, -5, 1e-4);
    EXPECT_NEAR(left.y, 10, 1e-4);
    EXPECT_NEAR(right.x, 5, 1e-4);
    EXPECT_NEAR(right.y, 10, 1e-4);
}

}  // namespace
