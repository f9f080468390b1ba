// The slicing game's geometry: ear clipping, the filled polygon's texture coordinates, the outline checks
// before Box2D sees a polygon, and the body-definition reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>

#include "engine/render/Texture2D.h"
#include "games/physics/BodyDefinition.h"
#include "games/physics/PRFilledPolygon.h"
#include "games/physics/SafePolygon.h"
#include "games/physics/Triangulate.h"
#include "games/physics/UI_qiesongzi.h"
#include "support/EngineFixture.h"

namespace {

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
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        Triangle t{{{list[i].x, list[i].y}, {list[i + 1].x, list[i + 1].y}, {list[i + 2].x, list[i + 2].y}}};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        result.insert(t);
    }
    return result;
}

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
        EXPECT_EQ(triangleSet(a), triangleSet(b));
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
    Triangulate::Process(bowTie, out);
    EXPECT_EQ(out.size() % 3, 0u);
    EXPECT_LE(out.size(), (bowTie.size() - 2) * 3);
}

class FilledPolygon : public testsupport::EngineFixture {};

engine::RefPtr<engine::Texture2D> textureOf(int w, int h) {
    engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
    texture->release();
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 255);
    texture->initWithData(pixels.data(), w, h, true);
    return texture;
}

// Both axes are measured in the picture's width, so a picture that is not square shows the difference.
TEST_F(FilledPolygon, TextureCoordinatesAreTheOutlineInWidthsOfThePicture) {
    const struct {
        int w, h;
        float u, v;
    } cases[] = {{128, 128, 0.5f, 0.75f}, {128, 64, 0.5f, 0.75f}, {64, 128, 1.0f, 0.5f}};
    for (const auto& c : cases) {
        engine::RefPtr<engine::Texture2D> texture = textureOf(c.w, c.h);
        PRFilledPolygon* node =
            PRFilledPolygon::filledPolygonWithPointsAndTexture({{64, 32}, {0, 0}, {128, 0}}, texture.get());
        ASSERT_NE(node, nullptr);
        const auto& points = node->getAreaTrianglePoints();
        const auto it = std::find_if(points.begin(), points.end(), [](const engine::Vec2& p) { return p.x == 64; });
        ASSERT_NE(it, points.end());
        const engine::Vec2 uv = node->getTextureCoordinates()[static_cast<size_t>(it - points.begin())];
        EXPECT_FLOAT_EQ(uv.x, c.u) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(uv.y, c.v) << c.w << "x" << c.h;
        EXPECT_EQ(texture->getFilter(), engine::Texture2D::Filter::NEAREST);
        EXPECT_EQ(texture->getWrap(), engine::Texture2D::Wrap::REPEAT);
        EXPECT_EQ(node->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    }
}

TEST_F(FilledPolygon, TwoPointsHoldNoTriangles) {
    engine::RefPtr<engine::Texture2D> texture = textureOf(8, 8);
    PRFilledPolygon* node = PRFilledPolygon::filledPolygonWithPointsAndTexture({{0, 0}, {5, 5}}, texture.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAreaTrianglePointCount(), 0);
}

TEST(SafePolygon, RefusesWhatBox2DCannotUseAndKeepsAConvexHull) {
    const float nan = std::nanf("");
    const struct {
        const char* what;
        std::vector<b2Vec2> points;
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
        b2Vec2 out[b2_maxPolygonVertices];
        EXPECT_EQ(safeConvexPolygon(c.points.data(), static_cast<int>(c.points.size()), out), c.expected) << c.what;
        b2PolygonShape shape;
        EXPECT_EQ(setSafePolygonShape(shape, c.points.data(), static_cast<int>(c.points.size())), c.expected > 0)
            << c.what;
    }
}

TEST(SliceVertices, ArrangedCounterClockwiseAndJudgedAcceptable) {
    const std::vector<b2Vec2> scattered = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
    const std::vector<b2Vec2> arranged = UI_qiesongzi::arrangeVertices(scattered.data(), 4);
    float area = 0;
    for (size_t i = 0; i < arranged.size(); ++i) {
        area += b2Cross(arranged[i], arranged[(i + 1) % arranged.size()]);
    }
    EXPECT_GT(area, 0) << "counter-clockwise";
    EXPECT_TRUE(UI_qiesongzi::areVerticesAcceptable(arranged.data(), 4));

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

TEST(BodyDefinition, VertexTextsReadAsTheGameReadsNumbers) {
    const struct {
        const char* text;
        bool ok;
        float x, y;
    } cases[] = {{"12.5,40", true, 12.5f, 40}, {"{3, 4}", true, 3, 4},   {"7", false, 0, 0},
                 {"a,b", false, 0, 0},         {"1.2.3,4", false, 0, 0}, {",5", false, 0, 0}};
    for (const auto& c : cases) {
        Vector2d v;
        EXPECT_EQ(readBodyVertex(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_FLOAT_EQ(v.x, c.x) << c.text;
            EXPECT_FLOAT_EQ(v.y, c.y) << c.text;
        }
    }
}

TEST(BodyDefinition, EveryKindOfThePackHasAConvexOutlineOfThreeToEightPoints) {
    for (const char* stem :
         {"niba_qiesongzi", "songguo1_qiesongzi", "songguo2_qiesongzi", "songguo3_qiesongzi", "naozhong_qiesongzi"}) {
        std::vector<Vector2d> pixels;
        std::string error;
        ASSERT_TRUE(readBodyOutline(stem, pixels, error)) << error;
        std::vector<b2Vec2> metres;
        for (const Vector2d& p : pixels) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 128) << stem;
            EXPECT_LE(p.y, 128) << stem;
            metres.emplace_back(p.x / 32, p.y / 32);
        }
        b2Vec2 hull[b2_maxPolygonVertices];
        EXPECT_EQ(safeConvexPolygon(metres.data(), static_cast<int>(metres.size()), hull),
                  static_cast<int>(pixels.size()))
            << stem << ": every point is a corner";
    }
}

}  // namespace
