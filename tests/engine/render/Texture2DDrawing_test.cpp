// Textures on the GPU: uploaded on first use, again when their pixels or sampling change, freed
// when they die; nearest and linear filtering.
#include <memory>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class TextureRenderTest : public RenderFixture {};

Sprite* bigSprite(Texture2D* texture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(32, 24);
    sprite->setScale(16);
    return sprite;
}

TEST_F(TextureRenderTest, UploadsOnFirstUseAndAgainWhenThePixelsChange) {
    RefPtr<Texture2D> texture(rendertest::makeTexture(2, 2, [](int, int) { return Color4B(255, 0, 0, 255); }));
    drawFrame();  // the frame's own target holds a texture too
    size_t before = renderer->getTextureCount();
    scene->addChild(bigSprite(texture.get()));
    EXPECT_EQ(at(*drawFrame(), 32, 24), Color4B(255, 0, 0, 255));
    EXPECT_EQ(renderer->getTextureCount(), before + 1);

    const std::vector<uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    texture->initWithData(green.data(), 2, 2, true);
    EXPECT_EQ(at(*drawFrame(), 32, 24), Color4B(0, 255, 0, 255));
    EXPECT_EQ(renderer->getTextureCount(), before + 1);
}

// A file's picture keeps no CPU copy once the GPU holds it, yet it draws after a sampling change,
// gives its exact pixels to a reader, moves to another renderer and is back in memory when the
// renderer holding it goes. A made texture keeps its pixels.
TEST_F(TextureRenderTest, AFilesPictureReleasesItsPixelsOnceUploadedAndGivesThemBack) {
    const auto pattern = [](int x, int y) { return Color4B(x * 60, y * 60, 128, 255); };
    RefPtr<Texture2D> file(rendertest::makeTexture(4, 4, pattern));
    file->setName("pattern.png");
    const engine::PixelBytes original = file->getPixels();
    RefPtr<Texture2D> made(rendertest::makeTexture(4, 4, pattern));
    Sprite* sprite = bigSprite(file.get());
    scene->addChild(sprite);
    scene->addChild(bigSprite(made.get()));
    const Color4B expected = at(*drawFrame(), 32 - 24, 24 - 24);
    EXPECT_EQ(expected, pattern(0, 3));
    EXPECT_TRUE(file->hasReleasedPixels());
    EXPECT_FALSE(made->hasReleasedPixels());

    file->setFilter(Texture2D::Filter::LINEAR);
    EXPECT_EQ(at(*drawFrame(), 32 - 24, 24 - 24), expected) << "drawn after its parameters changed";
    EXPECT_EQ(file->getPixels(), original);
    EXPECT_FALSE(file->hasReleasedPixels());

    drawFrame();
    EXPECT_FALSE(file->hasReleasedPixels()) << "read back, they stay for the next reader";
    {
        std::unique_ptr<GLRenderer> second = GLRenderer::create(context.get());
        ASSERT_NE(second, nullptr);
        second->drawScene(scene);
        RefPtr<Image> frame = rendertest::readBack(*second, second->getFrameTarget());
        EXPECT_EQ(at(*frame, 32 - 24, 24 - 24), expected) << "drawn by another renderer";
        EXPECT_TRUE(file->hasReleasedPixels()) << "uploaded by the other renderer";
    }
    EXPECT_FALSE(file->hasReleasedPixels()) << "its renderer is gone: the pixels are in memory again";
    EXPECT_EQ(file->getPixels(), original);
    EXPECT_EQ(at(*drawFrame(), 32 - 24, 24 - 24), expected);
}

TEST_F(TextureRenderTest, FreesTheGpuSideWhenTheTextureDies) {
    drawFrame();  // the frame's own target holds a texture too
    size_t before = renderer->getTextureCount();
    Sprite* sprite = bigSprite(rendertest::makeTexture(2, 2, [](int, int) { return Color4B(0, 0, 255, 255); }));
    scene->addChild(sprite);
    drawFrame();
    EXPECT_EQ(renderer->getTextureCount(), before + 1);
    sprite->removeFromParent();
    drawFrame();
    EXPECT_EQ(renderer->getTextureCount(), before);
}

TEST_F(TextureRenderTest, SamplesNearestOrLinearAsTheTextureSays) {
    // Black and white halves, magnified 16 times: nearest keeps a hard edge, linear a ramp.
    RefPtr<Texture2D> texture(rendertest::makeTexture(
        2, 1, [](int x, int) { return x ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255); }));
    scene->addChild(bigSprite(texture.get()));
    auto nearest = drawFrame();
    EXPECT_EQ(at(*nearest, 30, 24).r, 0);
    EXPECT_EQ(at(*nearest, 33, 24).r, 255);
    texture->setFilter(Texture2D::Filter::LINEAR);
    auto linear = drawFrame();
    EXPECT_GT(at(*linear, 30, 24).r, 60);
    EXPECT_LT(at(*linear, 30, 24).r, 128);
    EXPECT_GT(at(*linear, 33, 24).r, 128);
    EXPECT_LT(at(*linear, 33, 24).r, 200);
}

}  // namespace
