// The body-definition reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/physics/BodyDefinition.h"
#include "games/physics/SafePolygon.h"

namespace {

// Two numbers parted by a comma are needed, with braces and a space allowed. A lone number,
// letters, a second dot and a missing x are refused, and the output is looked at only when the
// text was expected to be accepted.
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
            // 32 pixels make a metre, so the limit of 128 is 4 m.
            metres.emplace_back(p.x / 32, p.y / 32);
        }
        b2Vec2 hull[b2_maxPolygonVertices];
        // The function returns the number of hull corners. Getting back as many as went in means
        // that no point lay inside the outline or on top of another.
        EXPECT_EQ(safeConvexPolygon(metres.data(), static_cast<int>(metres.size()), hull),
                  static_cast<int>(pixels.size()))
            << stem << ": every point is a corner";
    }
}

}  // namespace
