// Pictures drawn from atlas pages look as they do from their own files: regions scaled with
// bilinear filtering, half-transparent ones, colour layers drawn through the page's white region and
// additive particles in the page's batch, all in one draw call.
#include <gtest/gtest.h>

#include "engine/base/BlendFunc.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"
#include "tests/engine/render/PagedPack.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::PagedPack;
using rendertest::RenderFixture;

class AtlasPagesDrawingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        PagedPack::write(dir.path());
        previousRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(dir.path());
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        director->reset();
        FileUtils::getInstance().setAssetRoot(previousRoot);
        RenderFixture::TearDown();
    }
    // A scaled picture, a colour layer over it, a half-transparent picture, an additive one.
    void buildScene(const std::string& prefix) {
        scene->removeAllChildren();
        Sprite* big = Sprite::create(prefix + "a.png");
        big->setPosition(Vec2(20.3f, 24.6f));
        big->setScale(4.7f);
        scene->addChild(big);
        scene->addChild(LayerColor::create(Color4B(30, 200, 90, 120), 30, 20));
        Sprite* soft = Sprite::create(prefix + "b.png");
        soft->setPosition(Vec2(44, 20));
        soft->setScale(3.2f);
        scene->addChild(soft);
        Sprite* glow = Sprite::create(prefix + "a.png");
        glow->setPosition(Vec2(40, 34));
        glow->setScale(2.5f);
        glow->setBlendFunc(BlendFunc{BlendFunc::ONE, BlendFunc::ONE});
        scene->addChild(glow);
    }

    testsupport::TempDir dir;
    std::string previousRoot;
};

TEST_F(AtlasPagesDrawingTest, PagedPicturesLookLikeTheirFilesInOneDrawCall) {
    buildScene("loose_");
    RefPtr<Image> fromFiles = drawFrame();
    uint32_t fileDrawCalls = renderer->getFrameStats().drawCalls;
    buildScene("");
    RefPtr<Image> fromPage = drawFrame();
    EXPECT_EQ(renderer->getFrameStats().drawCalls, 1u);
    EXPECT_EQ(fileDrawCalls, 4u);
    ASSERT_EQ(fromPage->getWidth(), fromFiles->getWidth());
    int differing = 0;
    for (int y = 0; y < fromPage->getHeight(); ++y) {
        for (int x = 0; x < fromPage->getWidth(); ++x) {
            if (!rendertest::near(fromPage->getPixel(x, y), fromFiles->getPixel(x, y), 1)) {
                ++differing;
                ADD_FAILURE() << "at " << x << "," << y << ": " << fromPage->getPixel(x, y) << " from the page, "
                              << fromFiles->getPixel(x, y) << " from the files";
            }
            if (differing > 5) {
                return;
            }
        }
    }
}

}  // namespace
