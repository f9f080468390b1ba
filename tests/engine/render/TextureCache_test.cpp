#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

using namespace engine;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        cache->removeAllTextures();
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        cache->removeAllTextures();
        AutoreleasePool::getInstance().clear();
    }
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, DecodesOncePerNameWithPremultipliedColour) {
    size_t before = cache->getDecodeCount();
    Texture2D* first = cache->addImage("strip.png");
    Texture2D* again = cache->addImage("strip.png");
    EXPECT_EQ(first, again);
    EXPECT_EQ(cache->getDecodeCount(), before + 1);
    EXPECT_FALSE(first->isStandIn());
    EXPECT_TRUE(first->hasPremultipliedAlpha());
    EXPECT_EQ(first->getName(), "strip.png");
    ASSERT_EQ(first->getPixelsWide(), 4);
    ASSERT_EQ(first->getPixelsHigh(), 2);
    // Four pixels of 4 bytes make a 16-byte row, so index 18 is the blue byte of the first pixel
    // in the second row, and index 29 (16 + 12 + 1) the green byte of its last pixel.
    const auto& px = first->getPixels();
    EXPECT_EQ(px[0], 255);                // top row: opaque red
    EXPECT_EQ(px[4 * 4 + 2], 128);        // bottom row: blue at half alpha, premultiplied
    EXPECT_EQ(px[4 * 4 + 3 * 4 + 1], 0);  // fully transparent pixel loses its colour
}

TEST_F(TextureCacheTest, RemovalDecodesAgainOnNextUse) {
    size_t before = cache->getDecodeCount();
    cache->addImage("strip.png");
    cache->removeTextureForKey("strip.png");
    EXPECT_EQ(cache->getTextureForKey("strip.png"), nullptr);
    cache->addImage("strip.png");
    EXPECT_EQ(cache->getDecodeCount(), before + 2);
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureGivesOneLineAndTheChecker) {
    for (const char* name : {"no_such_picture.png", "truncated.png", "notpng.png"}) {
        TraceCapture trace;
        Texture2D* texture = cache->addImage(name);
        // The second request must stay silent: the capture is compared with exactly one line, so a
        // repeated report would fail here.
        cache->addImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isStandIn()) << name;
        EXPECT_EQ(texture->getPixelsWide(), 64);
        EXPECT_EQ(texture->getPixelsHigh(), 64);
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{std::string("missing ") + name});
    }
}

TEST_F(TextureCacheTest, SpriteFramesCoverTheWholePicture) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("strip.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("strip.png"), frame);
    // Nothing here calls addImage, so the frame lookup itself must have put the texture in the
    // cache.
    EXPECT_EQ(frame->getTexture(), cache->getTextureForKey("strip.png"));
    EXPECT_EQ(frame->getRect().size.width, 4);
    EXPECT_EQ(frame->getRect().size.height, 2);
}
