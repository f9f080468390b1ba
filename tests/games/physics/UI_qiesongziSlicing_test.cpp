// The cuts of the slicing game: a cut piece's outline is arranged and judged before it becomes a body, and
// ten thousand seeded random cuts across every kind and their pieces never abort and keep every body a Box2D
// polygon of 3 to 8 points.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <random>

#include "games/physics/FruitLayer.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/SliceKinds.h"
#include "games/physics/UI_qiesongzi.h"
#include "support/AppFixture.h"

namespace {

// Drives the running slicing game with seeded random cuts and checks every remaining piece after
// each one, then tests the vertex ordering and acceptance rules by themselves. A cut is set up by
// writing entry and exit points and both flags on a sprite, then calling splitPolygonSprite. The
// number of pieces tells whether it split or was rejected.
class SliceFuzz : public testsupport::AppFixture {};

// A point on the outline (a vertex now and then) or anywhere near the body, in body-local metres.
b2Vec2 randomPoint(std::mt19937& random, const b2PolygonShape& shape) {
    // The distribution includes both ends, hence the - 1.
    std::uniform_int_distribution<int> pick(0, shape.m_count - 1);
    std::uniform_real_distribution<float> t(0, 1);
    // Of ten equally likely values, 0 gives a vertex, 1 a point in a box from -0.5 to 4.5 on both
    // axes, and the other eight a point between two vertices.
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    const b2Vec2& a = shape.m_vertices[pick(random)];
    if (kind == 0) {
        return a;
    }
    if (kind == 1) {
        return b2Vec2(t(random) * 5 - 0.5f, t(random) * 5 - 0.5f);
    }
    // The second pick is independent of the first, so the segment may be an edge, a diagonal
    // through the inside, or a single point when both picks land on the same vertex.
    const b2Vec2& b = shape.m_vertices[(pick(random) + 1) % shape.m_count];
    const float s = t(random);
    return (1 - s) * a + s * b;
}

TEST_F(SliceFuzz, TenThousandRandomCutsNeverAbortAndKeepEveryBodyAPolygon) {
    startAt(houseSlicing);
    passStoryCard();
    UI_qiesongzi* game = UI_qiesongzi::cutInstance;
    ASSERT_NE(game, nullptr);
    game->startGame();
    ASSERT_NE(FruitLayer::runningWorld(), nullptr);
    FruitLayer::instance->stopAllActions();
    // The fixed seed repeats the same sequence of cuts on each run with the same standard library,
    // so a failure can be reproduced.
    std::mt19937 random(20261224);
    int cuts = 0;
    int splits = 0;
    while (cuts < 10000) {
        // Starts over with one piece of each kind when none are left or there are too many. A cut
        // adds at most one piece, so the count stays at 41 or below during the cuts.
        if (FruitLayer::instance->pieces().size() > 40 || FruitLayer::instance->pieces().empty()) {
            while (!FruitLayer::instance->pieces().empty()) {
                FruitLayer::instance->removeSprite(FruitLayer::instance->pieces().back().get());
            }
            for (const SliceKindRow& row : kSliceKinds) {
                ASSERT_NE(FruitLayer::instance->addSprite(row.kind), nullptr) << row.stem;
            }
        }
        const size_t index =
            std::uniform_int_distribution<size_t>(0, FruitLayer::instance->pieces().size() - 1)(random);
        PolygonSprite* sprite = FruitLayer::instance->pieces()[index].get();
        // Refers to the shape inside the sprite's own fixture, so it is used only before the cut,
        // which may replace that body.
        const auto& shape = *static_cast<const b2PolygonShape*>(sprite->body->GetFixtureList()->GetShape());
        sprite->entryPoint = randomPoint(random, shape);
        sprite->exitPoint = randomPoint(random, shape);
        sprite->sliceEntered = true;
        sprite->sliceExited = true;
        const size_t before = FruitLayer::instance->pieces().size();
        game->splitPolygonSprite(sprite);
        ++cuts;
        // A split swaps one piece for two, a net gain of one; a rejected cut leaves the count as
        // it was.
        if (FruitLayer::instance->pieces().size() != before) {
            ++splits;
            ASSERT_EQ(FruitLayer::instance->pieces().size(), before + 1) << "a cut makes two pieces of one";
        }
        for (const auto& s : FruitLayer::instance->pieces()) {
            b2Fixture* fixture = s->body->GetFixtureList();
            ASSERT_NE(fixture, nullptr);
            const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
            ASSERT_GE(polygon->m_count, 3);
            ASSERT_LE(polygon->m_count, 8);
            ASSERT_GT(s->getAreaTrianglePointCount(), 0);
        }
    }
    // The two bounds together show that the run reached both outcomes, splitting and rejecting.
    EXPECT_GT(splits, 1000) << "the random cuts do split";
    EXPECT_LT(splits, cuts) << "and some are rejected";
    // Ten steps of 0.03 s simulate 0.3 s, so the solver also has to cope with the shapes the cuts
    // left.
    for (int i = 0; i < 10; ++i) {
        FruitLayer::runningWorld()->Step(0.03f, 8, 1);
    }
}

TEST(SliceVertices, ArrangedCounterClockwiseAndJudgedAcceptable) {
    // In this order the outline crosses itself and its cross products sum to 0, so the positive
    // area below can come only from rearranging.
    const std::vector<b2Vec2> scattered = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
    const std::vector<b2Vec2> arranged = UI_qiesongzi::arrangeVertices(scattered.data(), 4);
    float area = 0;
    for (size_t i = 0; i < arranged.size(); ++i) {
        // Sums to twice the signed area: 2 for the unit square taken counter-clockwise.
        area += b2Cross(arranged[i], arranged[(i + 1) % arranged.size()]);
    }
    EXPECT_GT(area, 0) << "counter-clockwise";
    EXPECT_TRUE(UI_qiesongzi::areVerticesAcceptable(arranged.data(), 4));

    // The concave case turns right at (1, 0.5), and the clockwise one is a valid square walked the
    // wrong way round.
    const struct {
        const char* what;
        std::vector<b2Vec2> points;
    } refused[] = {
        {"two points", {{0, 0}, {1, 0}}},
        {"nine points", std::vector<b2Vec2>(9, b2Vec2(0, 0))},
        {"a zero edge", {{0, 0}, {0, 0}, {1, 0}, {0, 1}}},
        {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"concave", {{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}}},
        {"tiny", {{0, 0}, {0.001f, 0}, {0, 0.001f}}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(UI_qiesongzi::areVerticesAcceptable(c.points.data(), static_cast<int>(c.points.size()))) << c.what;
    }
}

}  // namespace
