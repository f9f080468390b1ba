// Pictures packed on atlas pages: a name that is a region gives that region of its page's texture
// wherever the engine turns a name into something drawn (sprites, layouts, particles, skeleton
// atlases naming the page); other names load their file. The render queue draws regions from their
// page, so one page and blend is one batch, colour layers between included; the cache lets go of
// pages nothing shows.
#include "engine/render/AtlasPages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PictureRelease.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpritePicture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "tests/engine/render/PagedPack.h"

using namespace engine;
using rendertest::PagedPack;

namespace {

// Each test runs against a temporary asset root holding the pack that PagedPack writes, with the
// shared texture cache emptied first. That cache outlives a test and is keyed by name, so an
// "a.png" loaded from another root would otherwise answer for the one under test.
class AtlasPagesTest : public testsupport::EngineFixture {
protected:
    // The pack is written before the root is switched to it, and the old root is remembered for
    // TearDown. The cache is cleared last, so the tests begin with no picture loaded under the
    // previous root.
    void SetUp() override {
        EngineFixture::SetUp();
        PagedPack::write(dir.path());
        previousRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(dir.path());
        cache->removeAllTextures();
    }
    // The director is reset while the temporary root is still set, then the old root returns
    // before the base fixture shuts down. The directory itself goes later, with the fixture's
    // members.
    void TearDown() override {
        director->reset();
        FileUtils::getInstance().setAssetRoot(previousRoot);
        EngineFixture::TearDown();
    }
    // Looks the page up by its path and loads nothing, so null means the page is not in the cache;
    // the release test relies on that.
    Texture2D* housePage() const { return cache->getTextureForKey("pages/house.png"); }

    testsupport::TempDir dir;
    std::string previousRoot;
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(AtlasPagesTest, NamesOfRegionsGiveTheirRegionOfThePageOthersTheirFile) {
    Sprite* packed = Sprite::create("a.png");
    Texture2D* region = packed->getTexture();
    ASSERT_NE(region->getPage(), nullptr);
    // Compares pointers: the region must share the one page texture in the cache, not hold a
    // second copy of it.
    EXPECT_EQ(region->getPage(), housePage());
    EXPECT_EQ(region->getName(), "a.png");
    EXPECT_EQ(packed->getImageName(), "a.png");
    EXPECT_EQ(packed->getContentSize(), Size(PagedPack::A_W, PagedPack::A_H));
    EXPECT_EQ(region->getPageX(), PagedPack::A_X);
    EXPECT_EQ(region->getPageY(), PagedPack::A_Y);
    EXPECT_TRUE(region->hasPremultipliedAlpha());
    // Asking the frame cache for a name must lead to the same page as creating a sprite from it.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png")->getTexture()->getPage(), housePage());
    Texture2D* shellRegion = Sprite::create("c.png")->getTexture();
    EXPECT_EQ(shellRegion->getPage(), cache->getTextureForKey("pages/shell.png"));

    Texture2D* loose = Sprite::create("loose_a.png")->getTexture();
    EXPECT_EQ(loose->getPage(), nullptr);
    EXPECT_FALSE(loose->isStandIn());

    // Capturing starts after the loads above, so the exact comparison below proves that a missing
    // name leaves one line and nothing else.
    TraceCapture trace;
    EXPECT_TRUE(Sprite::create("nowhere.png")->getTexture()->isStandIn());
    EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing nowhere.png"});
}

TEST_F(AtlasPagesTest, AnotherAssetRootReadsItsOwnFrameList) {
    EXPECT_NE(cache->addImage("a.png")->getPage(), nullptr);
    testsupport::TempDir plain;
    std::filesystem::create_directories(plain.file("images"));
    // The new root has a file for the same name but no frame list, so "a.png" can still be found
    // there, this time as a whole picture.
    std::filesystem::copy_file(dir.file("images/a.png"), plain.file("images/a.png"));
    FileUtils::getInstance().setAssetRoot(plain.path());
    // Without this the cache would hand back the region made under the first root, and the new
    // root would not be consulted.
    cache->removeTextureForKey("a.png");
    TraceCapture trace;
    Texture2D* whole = cache->addImage("a.png");
    EXPECT_EQ(whole->getPage(), nullptr) << "a pack without pages.atlas has no regions";
    EXPECT_FALSE(whole->isStandIn());
    EXPECT_TRUE(trace.lines().empty()) << "no page of the old frame list is looked for";
}

TEST_F(AtlasPagesTest, ARegionReadsLikeItsPicture) {
    Image* fromRegion = createImageFromSprite(Sprite::create("b.png"));
    Image* fromFile = createImageFromSprite(Sprite::create("loose_b.png"));
    ASSERT_NE(fromRegion, nullptr);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromRegion->data(), fromFile->data());
    // b.png is 6 texels wide, so x = 5 is the last column of its top row. Reading from the page's
    // corner instead of the region's, or running past its right edge, would give another texel.
    EXPECT_EQ(fromRegion->getPixel(5, 0), PagedPack::texel('b', 5, 0));
}

TEST_F(AtlasPagesTest, LayoutSpritesParticlesAndSkeletonAtlasesUseThePage) {
    std::string error;
    Node* root = LayoutReader::createNodeFromText(R"({"children": [{"kind": "sprite", "picture": "a.png"}]})", error);
    ASSERT_NE(root, nullptr) << error;
    auto* laidOut = dynamic_cast<Sprite*>(root->getChildren().at(0));
    ASSERT_NE(laidOut, nullptr);
    EXPECT_EQ(laidOut->getTexture()->getPage(), housePage());

    Atlas* figure = Atlas::createFromFile("figure.atlas");
    // The figure's atlas names a page of the pack, so its texture must be the cached page itself,
    // which lets figures and sprites share a batch.
    ASSERT_EQ(figure->getPages().size(), 1u);
    EXPECT_EQ(figure->getPages()[0].texture, housePage()) << "the figure's page is the house's page texture";

    // One particle at most, with a life far longer than the two frames run below, leaves a single
    // quad in the queue to examine.
    ParticleConfig config;
    config.totalParticles = 1;
    config.life = 10;
    config.emissionRate = 60;
    config.startSize = 10;
    ParticleSystem* particles = ParticleSystem::createWithConfig(config, cache->addImage("b.png"));
    scene->addChild(particles);
    frames(2);
    NullRenderer renderer;
    renderer.drawScene(scene);
    const RenderQueue& queue = renderer.getQueue();
    ASSERT_EQ(queue.commands().size(), 1u);
    // The batch key holds the page, not the region, which is what allows different regions of one
    // page to be joined.
    EXPECT_EQ(queue.commands()[0].key.texture, housePage());
    // b.png spans x 14..20 and y 2..8 of the 32 x 12 page.
    for (const Vertex& v : queue.vertices()) {
        // Quarters and eighths such as 14 / 32 are exact in a float, but 2 / 12 and 8 / 12 are
        // rounded, so the exact comparison holds only if the engine's result rounds to the same
        // value.
        EXPECT_TRUE(v.texCoord.x == 14 / 32.0f || v.texCoord.x == 20 / 32.0f) << v.texCoord.x;
        EXPECT_TRUE(v.texCoord.y == 2 / 12.0f || v.texCoord.y == 8 / 12.0f) << v.texCoord.y;
    }
}

TEST_F(AtlasPagesTest, SpritesOfOnePageAndAColourLayerBetweenAreOneDrawCall) {
    struct Case {
        const char* what;
        std::vector<const char*> pictures;  // "colour" for a colour layer
        uint32_t drawCalls;
    };
    // A colour layer takes no batch of its own: it joins the page drawn before it or, when it
    // comes first, the one after it. With two pages the order a, colour, b makes one batch, c.png
    // on the shell's page a second, and the last a.png a third, since drawing order forbids
    // joining it to the first.
    const Case cases[] = {
        {"one page", {"a.png", "b.png", "a.png"}, 1},
        {"a colour layer between", {"a.png", "colour", "b.png"}, 1},
        {"a colour layer first", {"colour", "a.png", "b.png"}, 1},
        {"two pages", {"a.png", "colour", "b.png", "c.png", "a.png"}, 3},
        {"a loose file between", {"a.png", "loose_a.png", "b.png"}, 3},
    };
    for (const Case& c : cases) {
        Scene* frame = Scene::create();
        for (const char* picture : c.pictures) {
            if (std::string(picture) == "colour") {
                frame->addChild(LayerColor::create(Color4B(200, 40, 40, 128), 50, 50));
            } else {
                frame->addChild(Sprite::create(picture));
            }
        }
        // A new recorder for each case keeps the figures of one scene out of the next.
        NullRenderer renderer;
        renderer.drawScene(frame);
        EXPECT_EQ(renderer.getFrameStats().drawCalls, c.drawCalls) << c.what;
    }
}

TEST_F(AtlasPagesTest, UnusedPicturesAreReleasedShellPagesAndStandInsStay) {
    // This reference keeps the b.png sprite alive, while the sprites created below have no owner
    // but the autorelease pool.
    RefPtr<Sprite> kept(Sprite::create("b.png"));
    Sprite::create("a.png");
    Sprite::create("c.png");
    Sprite::create("loose_a.png");
    Sprite::create("nowhere.png");
    // Drops the unowned sprites. Until the pool is cleared they still hold their textures, and the
    // release below would count those as in use.
    AutoreleasePool::getInstance().clear();
    releaseUnusedPictures();

    EXPECT_NE(cache->getTextureForKey("b.png"), nullptr) << "a live sprite shows it";
    EXPECT_NE(housePage(), nullptr) << "b.png still needs its page";
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("loose_a.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("c.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("pages/shell.png"), nullptr) << "the shell's pages stay";
    EXPECT_NE(cache->getTextureForKey("nowhere.png"), nullptr) << "a miss is not traced again";

    // With the last sprite gone, one call must release both the region and the page it was
    // holding, although the page was still needed when the call began.
    kept.reset();
    releaseUnusedPictures();
    EXPECT_EQ(housePage(), nullptr) << "the house page goes with its last region";
    TextureCache::Usage usage = cache->getUsage();
    EXPECT_EQ(usage.pages, 1u);
    EXPECT_EQ(usage.textures, 2u);  // the shell's page and the checker
    // The shell page is 12 x 12 and the checker 64 x 64, at 4 bytes a texel: 576 + 16384 = 16960
    // bytes.
    EXPECT_EQ(usage.bytes, 12u * 12 * 4 + 64 * 64 * 4);
}

}  // namespace
