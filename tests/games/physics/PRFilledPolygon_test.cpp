// The filled polygon's triangles and texture coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Texture2D.h"
#include "games/physics/PRFilledPolygon.h"
#include "support/EngineFixture.h"

namespace {

// Checks the outline-to-texture mapping and the texture setup that PRFilledPolygon does. Each case
// builds a plain texture, makes a node from a three-point outline, and looks up one known corner
// to compare its coordinates. Two points still make a node, but one with no triangles.
class FilledPolygon : public testsupport::EngineFixture {};

engine::RefPtr<engine::Texture2D> textureOf(int w, int h) {
    engine::RefPtr<engine::Texture2D> texture(new engine::Texture2D());
    // Drops the reference that new created, leaving the RefPtr as the holder.
    texture->release();
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 255);
    texture->initWithData(pixels.data(), w, h, true);
    return texture;
}

// Both axes are measured in the picture's width, so a picture that is not square shows the difference.
TEST_F(FilledPolygon, TextureCoordinatesAreTheOutlineInWidthsOfThePicture) {
    const struct {
        int w, h;
        // For the corner (64, 32), u is 64 / w and v is 1 - 32 / w. At 128x64 that gives v = 0.75;
        // dividing by the height would give 0.5.
        float u, v;
    } cases[] = {{128, 128, 0.5f, 0.75f}, {128, 64, 0.5f, 0.75f}, {64, 128, 1.0f, 0.5f}};
    for (const auto& c : cases) {
        engine::RefPtr<engine::Texture2D> texture = textureOf(c.w, c.h);
        PRFilledPolygon* node =
            PRFilledPolygon::filledPolygonWithPointsAndTexture({{64, 32}, {0, 0}, {128, 0}}, texture.get());
        ASSERT_NE(node, nullptr);
        const auto& points = node->getAreaTrianglePoints();
        // Triangulation may reorder the corners, so the index is searched for. Only one corner has
        // x = 64, and the coordinates run parallel to the points.
        const auto it = std::find_if(points.begin(), points.end(), [](const engine::Vec2& p) { return p.x == 64; });
        ASSERT_NE(it, points.end());
        const engine::Vec2 uv = node->getTextureCoordinates()[static_cast<size_t>(it - points.begin())];
        EXPECT_FLOAT_EQ(uv.x, c.u) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(uv.y, c.v) << c.w << "x" << c.h;
        EXPECT_EQ(texture->getFilter(), engine::Texture2D::Filter::NEAREST);
        // Coordinates can pass 1: on the 64-wide picture the corner at x = 128 has u = 2, so the
        // picture has to repeat.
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

}  // namespace
