/*
 * Checks a bar that draws only a percentage of its picture, cut from one side. The tests call draw
 * directly with a recording renderer, then read back the quad's positions, texture coordinates and
 * colour. The expected numbers rest on strip.png being 4 x 2 pixels.
 */
#include "engine/scene/LoadingBar.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {
// Keeps what the bar asked to draw.
class RecordingRenderer : public Renderer {
public:
    void drawScene(Scene*) override {}
    void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                       const AffineTransform&) override {
        ++draws;
        lastTexture = texture;
        lastBlend = blend;
        // Triangles holds pointers and counts, so the contents are copied here to be read after
        // draw has returned.
        vertices.assign(triangles.vertices, triangles.vertices + triangles.vertexCount);
        indices.assign(triangles.indices, triangles.indices + triangles.indexCount);
    }
    int draws = 0;
    Texture2D* lastTexture = nullptr;
    BlendFunc lastBlend = BlendFunc::DISABLE;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

class LoadingBarTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack"); }
    void TearDown() override {
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance()->removeAllTextures();
    }
};
}  // namespace

TEST_F(LoadingBarTest, PercentIsClamped) {
    LoadingBar* bar = LoadingBar::create("strip.png", 250);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    bar->setPercent(-3);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    bar->setPercent(37.5f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 37.5f);
    // The size remains that of the full picture although the bar stands at 37.5 percent; the
    // percentage affects only what is drawn.
    EXPECT_EQ(bar->getContentSize(), Size(4, 2));
    EXPECT_STREQ(bar->getKindName(), "LoadingBar");
}

TEST_F(LoadingBarTest, DrawsThePercentOfThePictureFromTheLeft) {
    struct Case {
        float percent;
        LoadingBar::Direction direction;
        float x0, x1, u0, u1;
    };
    // Positions and texture coordinates are cut together, so the picture is cropped, not squeezed.
    // At 25 percent from the left, x runs 0..1 of 4 and u 0..0.25; at 50 percent from the right,
    // the right half remains, x 2..4 and u 0.5..1.
    const Case cases[] = {
        {100, LoadingBar::Direction::LEFT, 0, 4, 0, 1},
        {25, LoadingBar::Direction::LEFT, 0, 1, 0, 0.25f},
        {50, LoadingBar::Direction::RIGHT, 2, 4, 0.5f, 1},
    };
    for (const Case& c : cases) {
        LoadingBar* bar = LoadingBar::create("strip.png", c.percent);
        bar->setDirection(c.direction);
        bar->setOpacity(128);
        RecordingRenderer renderer;
        // Node opacity and argument are both 128, and the expected vertex colour is 128 too: the
        // two aren't multiplied, which would give 64.
        bar->draw(&renderer, AffineTransform(), 128);
        ASSERT_EQ(renderer.draws, 1);
        EXPECT_EQ(renderer.lastTexture, bar->getTexture());
        EXPECT_EQ(renderer.lastBlend, BlendFunc::ALPHA_PREMULTIPLIED);
        ASSERT_EQ(renderer.vertices.size(), 4u);
        EXPECT_EQ(renderer.indices.size(), 6u);
        // Vertex 0 is the bottom-left corner and vertex 3 the top-right, so these two are enough
        // to fix the rectangle.
        EXPECT_FLOAT_EQ(renderer.vertices[0].position.x, c.x0) << c.percent;
        EXPECT_FLOAT_EQ(renderer.vertices[3].position.x, c.x1) << c.percent;
        EXPECT_FLOAT_EQ(renderer.vertices[3].position.y, 2);
        EXPECT_FLOAT_EQ(renderer.vertices[0].texCoord.x, c.u0) << c.percent;
        EXPECT_FLOAT_EQ(renderer.vertices[3].texCoord.x, c.u1) << c.percent;
        EXPECT_FLOAT_EQ(renderer.vertices[0].texCoord.y, 1);  // bottom edge samples the last row
        EXPECT_FLOAT_EQ(renderer.vertices[3].texCoord.y, 0);
        // Premultiplied texture: the vertex colour carries the opacity in every channel.
        EXPECT_EQ(renderer.vertices[0].color, Color4B(128, 128, 128, 128));
    }
}

TEST_F(LoadingBarTest, ZeroPercentDrawsNothing) {
    LoadingBar* bar = LoadingBar::create("strip.png", 0);
    RecordingRenderer renderer;
    bar->draw(&renderer, AffineTransform(), 255);
    // An empty bar must skip the renderer call altogether, not send a quad of zero width.
    EXPECT_EQ(renderer.draws, 0);
}
