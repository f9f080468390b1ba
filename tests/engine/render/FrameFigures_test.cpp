// The figures of a frame as the GL renderer draws it and as the null renderer only records it: the
// same draw calls, textures and uploads, so headless runs report what a window would draw.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// A textured quad drawn through a custom command, as the slicing game's polygons and blade draw.
class CustomQuad : public Node {
public:
    explicit CustomQuad(Texture2D* texture) : _texture(texture) {}
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t) override {
        renderer->addCustomCommand(
            [this](CustomDrawContext& context) {
                const Vec2 corners[4] = {Vec2(0, 0), Vec2(8, 0), Vec2(0, 8), Vec2(8, 8)};
                context.drawTextured(_texture.get(), BlendFunc::ALPHA_PREMULTIPLIED,
                                     CustomDrawContext::Primitive::TRIANGLE_STRIP, corners, corners, 4);
            },
            transform);
    }

private:
    RefPtr<Texture2D> _texture;
};

class FrameFiguresTest : public rendertest::RenderFixture {
protected:
    Texture2D* plain(Color4B colour) {
        return rendertest::makeTexture(4, 4, [colour](int, int) { return colour; });
    }
    Sprite* addSprite(Node* parent, Texture2D* texture, float x) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(Vec2(x, 20));
        parent->addChild(sprite);
        return sprite;
    }
    // Draws a frame with GL, then records the same scene with the null renderer.
    void drawBoth() {
        frames(1);
        gl = renderer->getFrameStats();
        recorder.drawScene(scene);
        null = recorder.getFrameStats();
    }

    NullRenderer recorder;
    RenderStats gl;
    RenderStats null;
};

TEST_F(FrameFiguresTest, CountsTheSameDrawsAndTexturesAsTheGLRenderer) {
    Texture2D* red = plain(Color4B(255, 0, 0, 255));
    Texture2D* green = plain(Color4B(0, 255, 0, 255));
    scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255), 64, 48));
    addSprite(scene, red, 8);
    addSprite(scene, red, 16);  // batched with the one before
    addSprite(scene, green, 24);
    addSprite(scene, red, 32);  // a texture again after another: a batch of its own
    ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 30, 30));
    scene->addChild(clip);
    addSprite(clip, green, 40);
    addSprite(scene, red, 48);
    auto* custom = new CustomQuad(plain(Color4B(0, 0, 255, 255)));
    custom->init();
    scene->addChild(custom);
    custom->release();
    addSprite(scene, red, 56);  // not batched with the one before the custom command
    drawBoth();
    // The layer, three sprite batches, the stencil, the clipped sprite, and the three around the custom command.
    EXPECT_EQ(gl.drawCalls, 9u);
    EXPECT_EQ(null.drawCalls, gl.drawCalls);
    EXPECT_EQ(gl.textures, 2u);
    EXPECT_EQ(null.textures, gl.textures);
}

TEST_F(FrameFiguresTest, CountsUploadsOnFirstUseAndAfterAChangeOnly) {
    Texture2D* red = plain(Color4B(255, 0, 0, 255));
    Texture2D* green = plain(Color4B(0, 255, 0, 255));
    addSprite(scene, red, 8);
    Sprite* second = addSprite(scene, green, 24);
    const std::vector<uint8_t> blue = {0, 0, 255, 255};
    struct Step {
        const char* what;
        std::function<void()> change;
        uint32_t uploads;
    };
    const std::vector<Step> steps = {
        {"first use", [] {}, 2},
        {"used again", [] {}, 0},
        {"pixels changed", [&] { green->initWithData(blue.data(), 1, 1, true); }, 1},
        {"filter changed", [&] { red->setFilter(Texture2D::Filter::LINEAR); }, 1},
        {"a new texture in place of one gone",
         [&] {
             second->removeFromParent();
             addSprite(scene, plain(Color4B(9, 9, 9, 255)), 24);
         },
         1},
    };
    for (const Step& step : steps) {
        step.change();
        drawBoth();
        EXPECT_EQ(gl.uploads, step.uploads) << step.what;
        EXPECT_EQ(null.uploads, step.uploads) << step.what;
    }
}

// Counting a frame reads no pixels: a file's picture released once uploaded stays on the GPU only
// (reading it back would bring a whole page into memory each time the recorder sees it).
TEST_F(FrameFiguresTest, CountsAReleasedPictureWithoutReadingItBack) {
    Texture2D* page = plain(Color4B(255, 0, 0, 255));
    page->setName("page.png");
    addSprite(scene, page, 8);
    drawBoth();
    ASSERT_TRUE(page->hasReleasedPixels());
    EXPECT_EQ(null.drawCalls, gl.drawCalls);
    EXPECT_EQ(null.textures, 1u);
    EXPECT_TRUE(page->hasReleasedPixels()) << "the recorder read the pixels back";
}

class NullRendererUploads : public testsupport::EngineFixture {};

// Made the same way where a dead texture was, a texture is still a first use.
TEST_F(NullRendererUploads, CountsATextureMadeWhereADeadOneWas) {
    alignas(Texture2D) unsigned char place[sizeof(Texture2D)];
    const uint8_t red[4] = {255, 0, 0, 255};
    NullRenderer recorder;
    for (int round = 0; round < 2; ++round) {
        auto* texture = new (place) Texture2D();
        texture->initWithData(red, 1, 1, true);
        Sprite* sprite = Sprite::createWithTexture(texture);
        scene->addChild(sprite);
        recorder.drawScene(scene);
        EXPECT_EQ(recorder.getFrameStats().uploads, 1u) << "round " << round;
        sprite->removeFromParent();
        AutoreleasePool::getInstance().clear();
        ASSERT_EQ(texture->getReferenceCount(), 1u);
        texture->~Texture2D();
    }
}

}  // namespace
