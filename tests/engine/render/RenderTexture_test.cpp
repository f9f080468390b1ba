// Render textures: drawing node trees off screen, reading back, saving and loading, showing them;
// pictures of sprites; frame snapshots.
#include "engine/render/RenderTexture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpritePicture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// Opaque, with channels of 0 or 255 only, so they survive drawing and reading back without
// rounding and can be compared exactly.
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

// Collects the trace lines written during a test and deletes the test's temporary files
// afterwards.
class RenderTextureTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Added after the base set-up, so its trace lines are not collected. The sink captures
        // this fixture, so TearDown must remove it before the fixture is destroyed.
        sink = Trace::addSink([this](const std::string& line) { trace.push_back(line); });
    }
    void TearDown() override {
        Trace::removeSink(sink);
        // Removing a path that was never written simply fails, so tests may ask for paths whose
        // save is expected to be refused.
        for (const std::string& path : written)
            std::remove(path.c_str());
        RenderFixture::TearDown();
    }
    std::string tempPath(const std::string& name) {
        // The process id keeps test runs at the same time from sharing a file.
        std::string path = "/tmp/tula-render-" + std::to_string(getpid()) + "-" + name;
        written.push_back(path);
        return path;
    }

    // The handle from addSink, needed to remove the sink again.
    int sink = 0;
    std::vector<std::string> trace;
    std::vector<std::string> written;
};

// The quadrant picture scaled 4 times with its bottom-left corner at (8, 8).
Sprite* quadrantsAt8() {
    Sprite* sprite = Sprite::createWithTexture(rendertest::quadrantTexture());
    // With the anchor in the corner, the position is the corner too: 4 texels scaled by 4 cover
    // 8..24 on both axes.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(8, 8);
    sprite->setScale(4);
    return sprite;
}

RefPtr<Image> loadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RefPtr<Image> image = rendertest::newImage();
    // An expectation and not an assertion, because ASSERT_TRUE cannot be used in a function that
    // returns a value. A missing file yields no bytes and fails here with its path.
    EXPECT_TRUE(image->initWithImageData(bytes.data(), bytes.size())) << path;
    return image;
}

TEST_F(RenderTextureTest, DrawsReadsBackSavesAndLoadsTheSamePicture) {
    RenderTexture* target = RenderTexture::create(32, 32);
    target->beginWithClear(0, 0, 1, 1);
    target->drawNode(quadrantsAt8());
    target->end();
    Image* image = target->newImage();
    ASSERT_EQ(image->getWidth(), 32);
    ASSERT_EQ(image->getHeight(), 32);
    EXPECT_FALSE(image->isPremultipliedAlpha());
    // Rows from the top: the picture's top (y 24) is row 8.
    EXPECT_EQ(image->getPixel(2, 2), kBlue);
    // Row 10 is height 21 from the bottom, in the upper half of 8..24, so red and green are found
    // here and blue and white at row 20.
    EXPECT_EQ(image->getPixel(10, 10), kRed);
    EXPECT_EQ(image->getPixel(20, 10), kGreen);
    EXPECT_EQ(image->getPixel(10, 20), kBlue);
    EXPECT_EQ(image->getPixel(20, 20), kWhite);

    std::string path = tempPath("round-trip.png");
    ASSERT_TRUE(target->saveToFile(path));
    // Saving writes exactly one line, and drawing and reading back write none. No frame runs in
    // between, so the current trace time is still the one in the line.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], Trace::format(Trace::getTime(), "file", path));
    EXPECT_EQ(loadPng(path)->data(), image->data());
}

// Red clipped to a 16 x 16 square centred at (16, 16); inverted, red shows around the square.
ClippingNode* redClippedBySquare(bool inverted) {
    // 4 texels scaled by 4 make the 16 x 16 square, which is the clip's stencil and not one of its
    // children.
    Sprite* square = Sprite::createWithTexture(rendertest::makeTexture(4, 4, [](int, int) { return kWhite; }));
    square->setScale(4);
    ClippingNode* clipper = ClippingNode::create(square);
    clipper->setPosition(16, 16);
    clipper->setInverted(inverted);
    clipper->addChild(LayerColor::create(kRed, 32, 32));
    // Undoes the clipper's own offset, so the red layer covers the whole 32 x 32 target and only
    // the clip decides what shows. front() is that layer, the one child added.
    clipper->getChildren().front()->setPosition(-16, -16);
    return clipper;
}

// Render textures of one size draw with one depth-stencil buffer; a clip drawn into one does not
// leak into the next.
TEST_F(RenderTextureTest, TargetsOfOneSizeShareOneDepthStencilBufferAndClipEachOnItsOwn) {
    // Counted as a difference, so buffers that exist already do not matter.
    const size_t before = renderer->getSharedDepthStencilCount();
    // Held by pointers so that all three targets are alive when the buffers are counted.
    RefPtr<RenderTexture> pictures[] = {RefPtr<RenderTexture>(RenderTexture::create(32, 32)),
                                        RefPtr<RenderTexture>(RenderTexture::create(32, 32)),
                                        RefPtr<RenderTexture>(RenderTexture::create(32, 32))};
    // Alternates so that each clip shows just the pixels its neighbour hides; a stencil left over
    // from the previous picture would give wrong pixels.
    const bool inverted[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        ClippingNode* clipper = redClippedBySquare(inverted[i]);
        pictures[i]->beginWithClear(0, 0, 1, 1);
        pictures[i]->drawNode(clipper);
        pictures[i]->end();
        Image* image = pictures[i]->newImage();
        int wrong = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The node's own hit test gives the expected picture, asked at pixel centres to
                // stay off the square's edges. The image's rows run from the top, so height 0 is
                // row 31.
                const bool shown = clipper->isShownAt(Vec2(x + 0.5f, y + 0.5f));
                // Counts the mismatches, so a broken clip gives one message and not up to 1024.
                wrong += image->getPixel(x, 31 - y) == (shown ? kRed : kBlue) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "picture " << i;
    }
    // Three targets of the same size add a single buffer; the 16 x 8 one below needs its own.
    EXPECT_EQ(renderer->getSharedDepthStencilCount(), before + 1);
    RenderTexture::create(16, 8)->clear(0, 0, 0, 1);
    EXPECT_EQ(renderer->getSharedDepthStencilCount(), before + 2);
}

TEST_F(RenderTextureTest, KeepsTranslucentClearsAndEarlierDrawingUnlessCleared) {
    RenderTexture* target = RenderTexture::create(16, 16);
    target->beginWithClear(1, 0, 0, 0.5f);
    target->end();
    // Half alpha falls between 127 and 128, hence the tolerance. The red must come back at full
    // strength, since the image holds straight alpha.
    EXPECT_TRUE(rendertest::near(target->newImage()->getPixel(3, 3), Color4B(255, 0, 0, 128)))
        << target->newImage()->getPixel(3, 3);

    LayerColor* square = LayerColor::create(kGreen, 4, 4);
    // begin() without a clear keeps what was drawn before, which the pixel outside the square
    // checks.
    target->begin();
    target->drawNode(square);
    target->end();
    Image* image = target->newImage();
    // The square covers the bottom-left 4 x 4, and height 1 of 16 is row 14 from the top.
    EXPECT_EQ(image->getPixel(1, 14), kGreen);
    EXPECT_TRUE(rendertest::near(image->getPixel(10, 3), Color4B(255, 0, 0, 128))) << image->getPixel(10, 3);

    // Works outside a begin and end pair and replaces both the square and the translucent red.
    target->clear(0, 0, 0, 0);
    EXPECT_EQ(target->newImage()->getPixel(1, 14), Color4B(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, ShowsItsPictureUprightAsANodeAndAsASpritesTexture) {
    // Held here because each case takes its node out of the scene again, and the second case still
    // shows this target's texture.
    RefPtr<RenderTexture> target(RenderTexture::create(32, 32));
    target->beginWithClear(0, 0, 0, 1);
    target->drawNode(quadrantsAt8());
    target->end();
    struct Case {
        const char* what;
        Node* node;
    };
    // Shares the target's texture, so a picture stored upside down would show up in one case or
    // the other.
    RefPtr<Sprite> sprite(Sprite::createWithTexture(target->getTexture()));
    const Case cases[] = {{"node", target.get()}, {"sprite", sprite.get()}};
    for (const Case& c : cases) {
        c.node->setPosition(32, 24);  // anchor in the middle: the quadrants span 24..40 x 16..32
        scene->addChild(c.node);
        auto frame = drawFrame();
        EXPECT_EQ(at(*frame, 28, 28), kRed) << c.what;
        EXPECT_EQ(at(*frame, 36, 28), kGreen) << c.what;
        EXPECT_EQ(at(*frame, 28, 20), kBlue) << c.what;
        EXPECT_EQ(at(*frame, 36, 20), kWhite) << c.what;
        EXPECT_EQ(at(*frame, 20, 20), Color4B(0, 0, 0, 255)) << c.what;
        // Leaves the scene empty, so the second case cannot pass on what the first one drew.
        c.node->removeFromParent();
    }
}

TEST_F(RenderTextureTest, RefusesEmptyAndHugeSizes) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    // That many pixels, 10 to the power of 10, do not even fit a 32-bit count. A refused size
    // gives null, which callers have to check for.
    EXPECT_EQ(RenderTexture::create(100000, 100000), nullptr);
    EXPECT_NE(RenderTexture::create(1, 1), nullptr);
}

TEST_F(RenderTextureTest, WithDrawingOffHoldsItsClearColour) {
    NullRenderer off;
    // Switched before create(), so the target is made, drawn into and read back with the renderer
    // that draws nothing.
    director->setRenderer(&off);
    RenderTexture* target = RenderTexture::create(8, 4);
    target->beginWithClear(0, 1, 0, 1);
    target->drawNode(quadrantsAt8());
    target->end();
    Image* image = target->newImage();
    ASSERT_EQ(image->getWidth(), 8);
    // The clear colour has to reach both the image and the saved file, although no pixels were
    // drawn.
    EXPECT_EQ(image->getPixel(5, 2), kGreen);
    std::string path = tempPath("no-gl.png");
    EXPECT_TRUE(target->saveToFile(path));
    EXPECT_EQ(loadPng(path)->getPixel(0, 0), kGreen);
}

TEST_F(RenderTextureTest, WithNoRendererAtAllDrawsWithTheSharedOffscreenOne) {
    // Taken away before the target is created; the pixels expected below are the same as with a
    // renderer set.
    director->setRenderer(nullptr);
    RenderTexture* target = RenderTexture::create(32, 32);
    target->beginWithClear(0, 0, 1, 1);
    target->drawNode(quadrantsAt8());
    target->end();
    Image* image = target->newImage();
    EXPECT_EQ(image->getPixel(2, 2), kBlue);
    EXPECT_EQ(image->getPixel(10, 10), kRed);
    EXPECT_EQ(image->getPixel(20, 20), kWhite);
}

TEST_F(RenderTextureTest, ReadsASpritesFrameIntoAnImage) {
    // Held for the whole test, because every case cuts its frame from this one texture.
    RefPtr<Texture2D> texture(rendertest::quadrantTexture());
    // rect is the area stored in the texture, and original the size of the upright picture before
    // trimming, which is the size the image must have.
    struct Case {
        const char* what;
        Rect rect;
        bool rotated;
        Size original;
        // Expected pixels, rows from the top; '.' clear, r g b w the quadrant colours.
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"whole", Rect(0, 0, 4, 4), false, Size(4, 4), {"rrgg", "rrgg", "bbww", "bbww"}},
        {"right half", Rect(2, 0, 2, 4), false, Size(2, 4), {"gg", "gg", "ww", "ww"}},
        // Stored a quarter turn clockwise: the upright picture's left column is the stored top row.
        {"rotated", Rect(0, 1, 4, 2), true, Size(2, 4), {"gw", "gw", "rb", "rb"}},
        {"trimmed", Rect(0, 0, 2, 2), false, Size(4, 4), {"....", ".rr.", ".rr.", "...."}},
    };
    for (const Case& c : cases) {
        // The offset is zero, so a trimmed picture sits in the middle: 2 x 2 within 4 x 4 leaves a
        // clear border of 1 px, as the last case expects.
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture.get(), c.rect, c.rotated, Vec2(), c.original);
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        // A dark tint that would show in every pixel if the sprite's colour were applied.
        sprite->setColor(Color3B(10, 10, 10));  // the picture is read uncoloured
        RefPtr<Image> image(createImageFromSprite(sprite));
        ASSERT_TRUE(image) << c.what;
        ASSERT_EQ(image->getHeight(), static_cast<int>(c.rows.size())) << c.what;
        for (size_t y = 0; y < c.rows.size(); ++y) {
            ASSERT_EQ(image->getWidth(), static_cast<int>(c.rows[y].size())) << c.what;
            for (size_t x = 0; x < c.rows[y].size(); ++x) {
                char k = c.rows[y][x];
                Color4B expected = k == 'r'   ? kRed
                                   : k == 'g' ? kGreen
                                   : k == 'b' ? kBlue
                                   : k == 'w' ? kWhite
                                              : Color4B(0, 0, 0, 0);
                EXPECT_EQ(image->getPixel(static_cast<int>(x), static_cast<int>(y)), expected)
                    << c.what << " at " << x << "," << y;
            }
        }
        // The same picture as the sprite draws on screen (clear pixels show the black behind).
        sprite->setColor(Color3B::WHITE);
        // Puts the picture's bottom-left corner at the window's origin, so the image's row 0 is
        // found at height 3 of a picture 4 high.
        sprite->setAnchorPoint(Vec2(0, 0));
        scene->addChild(sprite);
        auto drawn = drawFrame();
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) {
                Color4B read = image->getPixel(x, y);
                Color4B shown = read.a ? read : Color4B(0, 0, 0, 255);
                EXPECT_EQ(at(*drawn, x, image->getHeight() - 1 - y), shown) << c.what << " drawn at " << x << "," << y;
            }
        }
        // Makes room for the next case, whose sprite is drawn at the same place.
        sprite->removeFromParent();
    }
}

TEST_F(RenderTextureTest, ReadsADrawnPictureShownByASprite) {
    RefPtr<RenderTexture> target(RenderTexture::create(32, 32));
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(quadrantsAt8());
    target->end();
    // The quadrants lie 8 px from every side of the 32 x 32 target, so this rectangle fits them
    // whether it is measured from the top or the bottom. Only the colours below tell if the
    // picture is upright.
    Sprite* sprite = Sprite::createWithTexture(target->getTexture(), Rect(8, 8, 16, 16));
    Image* image = createImageFromSprite(sprite);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 16);
    // Each quadrant is 8 px wide, so 2 and 13 fall well inside one.
    EXPECT_EQ(image->getPixel(2, 2), kRed);
    EXPECT_EQ(image->getPixel(13, 2), kGreen);
    EXPECT_EQ(image->getPixel(2, 13), kBlue);
    EXPECT_EQ(image->getPixel(13, 13), kWhite);
}

TEST_F(RenderTextureTest, SnapshotsWriteTheFrameUntraced) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 20, 10));
    scene->addChild(quadrantsAt8());
    // Drawn before the snapshot, to give the pixels it must match.
    auto frame = drawFrame();
    std::string path = tempPath("snapshot.png");
    std::string error;
    ASSERT_TRUE(writeSnapshot(*renderer, scene, path, &error)) << error;
    // Unlike saveToFile, a snapshot leaves no "file" line, so taking one does not change the
    // trace.
    EXPECT_TRUE(trace.empty());
    // Hides the fixture's list of the same name; tempPath still adds to that list, so the file is
    // deleted in TearDown.
    RefPtr<Image> written = loadPng(path);
    EXPECT_EQ(written->getWidth(), 64);
    EXPECT_EQ(written->getHeight(), 48);
    // Byte for byte the frame read back above, before the looser comparison with the golden
    // picture.
    EXPECT_EQ(written->data(), frame->data());
    EXPECT_TRUE(rendertest::matchesGolden(*written, "snapshot"));

    director->setRenderer(nullptr);
    NullRenderer off;
    // A renderer that draws nothing has no frame to write, so the call fails and says why.
    EXPECT_FALSE(writeSnapshot(off, scene, tempPath("off.png"), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
