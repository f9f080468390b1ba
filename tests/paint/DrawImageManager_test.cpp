// The paint layers on small made-up pictures: addressing, caches, stamps, batches and the four brushes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/render/Texture2D.h"
#include "paint/DrawImageManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using engine::Vec2;

// The new image starts with a reference of its own and the RefPtr takes another, so release()
// leaves the returned RefPtr as the sole owner.
RefPtr<Image> filled(int width, int height, Color4B color) {
    RefPtr<Image> image(new Image());
    image->release();
    image->init(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->setPixel(x, y, color);
        }
    }
    return image;
}

// A pixel counted the paint layers' way: y upwards, 1 at the bottom row.
Color4B paintPixel(const Image& image, int x, int y) { return image.getPixel(x, image.getHeight() - y); }

// Only exact matches count, so a pixel moved by a single step in one channel no longer counts as
// the old colour. Tests use this to find how many pixels a brush has touched.
int countPixels(const Image& image, Color4B color) {
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            count += image.getPixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// The two colours differ in all four channels, and the ink has the higher alpha. The smooth copy,
// which does not lower alpha, can therefore still leave a visible change on a blank pixel.
const Color4B kBlank(10, 20, 30, 40);
const Color4B kInk(200, 100, 50, 250);

class DrawImageManagerTest : public testsupport::EngineFixture {
protected:
    // The base set-up and one frame come before getInstance(), because the manager is expected to
    // join the running scene as its child.
    void SetUp() override {
        EngineFixture::SetUp();
        frames(1);
        manager = DrawImageManager::getInstance();
    }
    // Pictures in memory, the brush set, no sprite.
    void paintWith(DRAWTYPE type, int radius, RefPtr<Image> init, RefPtr<Image> draw) {
        // The range mask and the target sprite are left as they were, so a test that sets a mask
        // has to take it away itself. Callers often pass temporaries that die with the call, which
        // works only if the manager holds its own references.
        manager->setDrawType(type);
        manager->setRadius(radius);
        manager->setInitImage(init.get());
        manager->setDrawImage(draw.get());
    }
    // The touch only queues a stamp. Calling update() by hand with one full interval makes the
    // batch due at once, so no frames need to run.
    void stamp(float x, float y) {
        manager->onBeganTouch(Vec2(x, y));
        manager->update(DrawImageManager::kBatchInterval);
    }
    // addDrawImage and getInitImageIcon take file names, so their pictures have to exist on disk.
    // The returned full path also serves as the name to clear a picture by.
    std::string saved(const std::string& name, const RefPtr<Image>& image) {
        std::string path = dir.file(name);
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    testsupport::TempDir dir;
    DrawImageManager* manager = nullptr;
};

TEST_F(DrawImageManagerTest, SingletonJoinsTheRunningSceneAndDrawsEveryTwentiethOfASecond) {
    EXPECT_EQ(DrawImageManager::getInstance(), manager);
    EXPECT_EQ(manager->getParent(), scene);
    EXPECT_EQ(manager->getLocalZOrder(), 1000);
    paintWith(DRAWTYPE_COPY, 2, filled(16, 16, kBlank), filled(16, 16, kInk));
    for (int i = 0; i < 150; ++i) {
        manager->onBeganTouch(Vec2(8, 8));
    }
    // 150 stamps: two batches, the first within 0.05 s of game time.
    while (director->getTime() < 0.06) {
        // Stopping at 0.06 s falls after the first batch and before the second is due at about
        // 0.10 s, so the queue can be seen half done: 150 - 100 = 50.
        frames(1);
    }
    EXPECT_EQ(manager->getPendingRects().size(), 50u);
    while (director->getTime() < 0.16) {
        frames(1);
    }
    EXPECT_TRUE(manager->getPendingRects().empty());
    EXPECT_EQ(paintPixel(*manager->getInitImage(), 8, 8), kInk);
}

// In a picture 4 rows high, paint row y is image row 4 - y: y = 1 gives row 3 at the bottom, y = 4
// gives row 0 at the top, and y = 0 would give row 4, which does not exist.
TEST_F(DrawImageManagerTest, PixelYCountsUpwardsFromOneAtTheBottomRow) {
    RefPtr<Image> init = filled(6, 4, kBlank);
    paintWith(DRAWTYPE_COPY, 1, init, filled(6, 4, kInk));
    // A circle of radius 1 is its centre pixel only.
    stamp(2, 1);
    EXPECT_EQ(init->getPixel(2, 3), kInk);
    EXPECT_EQ(countPixels(*init, kInk), 1);
    // y = 0 lies below the picture: nothing is painted.
    stamp(4, 0);
    EXPECT_EQ(countPixels(*init, kInk), 1);
    stamp(4, 4);
    EXPECT_EQ(init->getPixel(4, 0), kInk);
}

TEST_F(DrawImageManagerTest, RangeMaskLimitsTheMaskedBrushes) {
    // The mask is opaque on its right half only.
    RefPtr<Image> mask = filled(10, 10, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 10; ++y) {
        for (int x = 5; x < 10; ++x) {
            mask->setPixel(x, y, Color4B(0, 0, 0, 255));
        }
    }
    const std::string maskPath = saved("mask.png", mask);
    const std::string initPath = saved("init.png", filled(10, 10, kBlank));
    const std::string drawPath = saved("draw.png", filled(10, 10, kInk));
    struct Case {
        const char* label;
        DRAWTYPE type;
        std::string rangeName;
        int changed;
    };
    // Radius 100 covers the whole 10 x 10 picture, so only the mask can limit the paint: 5 opaque
    // columns of 10 pixels make 50. The first case cuts ".png" off the mask's path, and no mask is
    // loaded for it.
    const Case cases[] = {
        {"copy, no .png in the range name", DRAWTYPE_COPY, maskPath.substr(0, maskPath.size() - 4), 100},
        {"copy, masked", DRAWTYPE_COPY, maskPath, 50},
        {"smooth copy, masked", DRAWTYPE_SMOOTH_COPY, maskPath, 50},
        {"soft cover, masked", DRAWTYPE_SOFT_COVER, maskPath, 50},
        {"clear ignores the mask", DRAWTYPE_CLEAR, maskPath, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The manager keeps the painted init picture under its name. Without clearing it, each
        // case would start on the paint of the case before and the counts would be wrong.
        manager->clearDrawImage(initPath);
        manager->addDrawImage(nullptr, initPath, drawPath, c.rangeName, c.type, 100, false, nullptr);
        EXPECT_EQ(manager->getRangeImage() != nullptr, c.rangeName == maskPath);
        stamp(5, 5);
        EXPECT_EQ(100 - countPixels(*manager->getInitImage(), kBlank), c.changed);
        if (c.changed == 50) {
            // The top left pixel lies in the transparent half of the mask. The count alone would
            // not show that the right half was the one painted.
            EXPECT_EQ(manager->getInitImage()->getPixel(0, 0), kBlank);
        }
    }
}

TEST_F(DrawImageManagerTest, ThreeClearStampsLeaveAFifthOfTheOldColour) {
    const Color4B old(200, 100, 7, 255), ink(50, 250, 120, 0);
    RefPtr<Image> init = filled(8, 8, old);
    // With radius 3 the pixel (4, 7) is exactly 3 away from the centre (4, 4), so the last check
    // also shows that the edge itself is outside.
    paintWith(DRAWTYPE_CLEAR, 3, init, filled(8, 8, ink));
    for (int i = 0; i < 3; ++i) {
        stamp(4, 4);
    }
    const Color4B got = paintPixel(*init, 4, 4);
    // The pointers walk r, g, b and a as four neighbouring bytes, which relies on Color4B storing
    // them in that order without gaps.
    const uint8_t* g = &got.r;
    const uint8_t* o = &old.r;
    const uint8_t* d = &ink.r;
    // 0.216 is 0.6 cubed: each stamp keeps 0.6 of the old value and adds 0.4 of the ink. Red goes
    // 200, 140, 104, 82, against an exact 82.4.
    for (int c = 0; c < 4; ++c) {
        // Each of the three steps truncates, so the sum may fall short by up to 2.
        EXPECT_NEAR(g[c], 0.216 * o[c] + 0.784 * d[c], 2.0) << "channel " << c;
    }
    // Outside the circle: untouched.
    EXPECT_EQ(paintPixel(*init, 4, 7), old);
}

TEST_F(DrawImageManagerTest, SoftCoverWeighsByDistanceFromTheCentre) {
    struct Case {
        int x, y;
        uint8_t red;
    };
    // Radius 10, red 0 covered by red 250: w = (10 - d) / 10 * 0.2.
    const Case cases[] = {
        {20, 20, 50},  // d = 0, w = 0.2
        {25, 20, 25},  // on the row: d = 5
        {20, 14, 20},  // on the column: d = 6
        {23, 24, 25},  // d = 5 exactly
        {21, 21, 45},  // root of 2 truncated to 1
        {29, 24, 5},   // root of 97 truncated to 9
        {30, 20, 0},   // d = 10: outside
    };
    // Starting from zero, one stamp leaves w * 250 in red, so the weight can be read straight from
    // the pixel: d = 6 gives w = 0.08 and red 20.
    RefPtr<Image> init = filled(40, 40, Color4B(0, 0, 0, 0));
    paintWith(DRAWTYPE_SOFT_COVER, 10, init, filled(40, 40, Color4B(250, 0, 0, 0)));
    stamp(20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        EXPECT_NEAR(paintPixel(*init, c.x, c.y).r, c.red, 1);
    }
}

TEST_F(DrawImageManagerTest, SmoothCopyNeverLowersAlphaAndFadesAtTheEdge) {
    RefPtr<Image> init = filled(40, 40, Color4B(0, 0, 0, 0));
    RefPtr<Image> draw = filled(40, 40, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The two alpha patterns run at different slopes, so the draw picture is sometimes
            // more and sometimes less opaque than the init picture. At image pixel (20, 20) it is
            // 72 against 192, at (20, 16) it is 212 against 148.
            init->setPixel(x, y, Color4B(9, 9, 9, static_cast<uint8_t>((x * 37 + y * 11) % 256)));
            draw->setPixel(x, y, Color4B(240, 120, 60, static_cast<uint8_t>((x * 13 + y * 29) % 256)));
        }
    }
    // Stamps change the init picture in place, so its bytes are copied beforehand. A second RefPtr
    // to the same image would compare the picture with itself.
    RefPtr<Image> before = filled(40, 40, kBlank);
    before->data() = init->data();
    paintWith(DRAWTYPE_SMOOTH_COPY, 12, init, draw);
    stamp(20, 20);
    stamp(14, 25);
    int raised = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_GE(init->getPixel(x, y).a, before->getPixel(x, y).a) << x << ", " << y;
            raised += init->getPixel(x, y).a > before->getPixel(x, y).a ? 1 : 0;
        }
    }
    // Without this the loop above would also pass if nothing had been painted at all.
    EXPECT_GT(raised, 100);
    struct Case {
        int64_t s;
        double weight;
    };
    // r = 12: q = 16, the inner disc ends at s = 128.
    const Case weights[] = {{0, 1}, {128, 1}, {136, 0.5}, {143, 1.0 / 16}, {144, 0}, {400, 0}};
    // The weights follow (144 - s) / 16 held between 0 and 1, where 144 is the radius squared: s =
    // 136 gives 8 / 16 = 0.5.
    for (const Case& c : weights) {
        EXPECT_DOUBLE_EQ(DrawCopyManager::smoothWeight(c.s, 12), c.weight) << "s = " << c.s;
    }
}

TEST_F(DrawImageManagerTest, MovesStampAPointAndALineAlongTheLongerAxis) {
    struct Case {
        const char* label;
        DRAWTYPE type;
        Vec2 to;
        // Counts the stamps of the move alone, one point plus the line; the stamp of the first
        // touch comes on top. Both ends of the line count, so 10 pixels along x make 11 stamps and
        // 4 along y make 5.
        size_t stamps;
        int halfWidth;  // of the first line stamp, across the line
        bool vertical;
    };
    const Case cases[] = {
        {"no length", DRAWTYPE_COPY, Vec2(50, 50), 1, 0, false},
        {"along x, copy", DRAWTYPE_COPY, Vec2(60, 53), 1 + 11, 5, true},
        {"along -y, soft cover", DRAWTYPE_SOFT_COVER, Vec2(49, 46), 1 + 5, 0, false},
        {"diagonal, clear", DRAWTYPE_CLEAR, Vec2(53, 54), 1 + 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a manager of its own, so queued stamps and the last point of one case
        // cannot leak into the next.
        DrawImageManager* fresh = DrawImageManager::create();
        fresh->setIsAuto(true);
        fresh->setRadius(8);
        fresh->setDrawType(c.type);
        fresh->onBeganTouch(Vec2(50, 50));
        fresh->onMovedTouch(c.to, true);
        const auto& rects = fresh->getPendingRects();
        ASSERT_EQ(rects.size(), 1 + c.stamps);
        EXPECT_TRUE(rects[1].circle);
        EXPECT_EQ(fresh->getLastPoint(), c.to);
        if (c.stamps > 1) {
            const DrawRect& line = rects[2];
            EXPECT_FALSE(line.circle);
            EXPECT_EQ(line.cx, 50);
            EXPECT_EQ(line.cy, 50);
            // The rectangle is thin in the direction of travel and reaches the full radius of 8
            // across it. A move mainly along x gives an upright one, 5 to the side for the copy
            // brush.
            EXPECT_EQ(c.vertical ? line.x1 - line.cx : line.y1 - line.cy, c.halfWidth);
            EXPECT_EQ(c.vertical ? line.y1 - line.cy : line.x1 - line.cx, 8);
        }
    }
    // Without the automatic line only the point is stamped; the last point may stay.
    DrawImageManager* plain = DrawImageManager::create();
    plain->setRadius(8);
    plain->onBeganTouch(Vec2(1, 1));
    plain->onMovedTouch(Vec2(30, 1), false);
    // One stamp from the first touch and one from the move.
    EXPECT_EQ(plain->getPendingRects().size(), 2u);
    EXPECT_EQ(plain->getLastPoint(), Vec2(1, 1));
}

TEST_F(DrawImageManagerTest, BatchesHoldAHundredStampsOrFiftyForTheSoftCover) {
    struct Case {
        DRAWTYPE type;
        int batches;
    };
    // 250 stamps make 250 / 50 = 5 batches for the soft cover; at 100 a batch the others need 3,
    // the last one holding 50.
    const Case cases[] = {{DRAWTYPE_SOFT_COVER, 5}, {DRAWTYPE_COPY, 3}, {DRAWTYPE_CLEAR, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brush " << c.type);
        DrawImageManager* fresh = DrawImageManager::create();
        engine::Sprite* sprite = engine::Sprite::create();
        fresh->setInitImage(filled(20, 20, kBlank).get());
        fresh->setDrawImage(filled(20, 20, kInk).get());
        fresh->addDrawImage(sprite, "", "", "", c.type, 3, false, nullptr);
        // addDrawImage reads the pictures by name; these have none, so set them again.
        fresh->setInitImage(filled(20, 20, kBlank).get());
        fresh->setDrawImage(filled(20, 20, kInk).get());
        for (int i = 0; i < 250; ++i) {
            fresh->onBeganTouch(Vec2(static_cast<float>(i % 20), static_cast<float>(i % 7)));
        }
        int batches = 0;
        // One update paints one batch, so the number of rounds until the queue is empty is the
        // number of batches.
        while (!fresh->getPendingRects().empty()) {
            fresh->update(DrawImageManager::kBatchInterval);
            ++batches;
        }
        EXPECT_EQ(batches, c.batches);
        // The texture is uploaded once per batch, not once per stamp.
        EXPECT_EQ(fresh->getUploadCount(), c.batches);
        ASSERT_NE(sprite->getTexture(), nullptr);
        const auto& shown = sprite->getTexture()->getPixels();
        EXPECT_EQ(std::vector<uint8_t>(shown.begin(), shown.end()), fresh->getInitImage()->data());
        // A batch that changes nothing uploads nothing.
        fresh->onBeganTouch(Vec2(-50, -50));
        fresh->update(DrawImageManager::kBatchInterval);
        EXPECT_EQ(fresh->getUploadCount(), c.batches);
    }
}

TEST_F(DrawImageManagerTest, IdleAfterAStrokeLetsGoOfTheBrushPicturesAndTheTarget) {
    const std::string initPath = saved("init.png", filled(10, 10, kBlank));
    const std::string drawPath = saved("draw.png", filled(10, 10, kInk));
    const std::string maskPath = saved("mask.png", filled(10, 10, kInk));
    engine::Sprite* sprite = engine::Sprite::create();
    manager->addDrawImage(sprite, initPath, drawPath, maskPath, DRAWTYPE_COPY, 2, true, nullptr);
    manager->onBeganTouch(Vec2(3, 3));
    manager->onEndTouch();
    // The first update still has the queued stamp to paint, so the draw picture has to stay. Only
    // the next one finds the queue empty after the touch has ended, and lets go.
    manager->update(DrawImageManager::kBatchInterval);
    EXPECT_NE(manager->getDrawImage(), nullptr);
    manager->update(DrawImageManager::kBatchInterval);
    EXPECT_FALSE(manager->isTouchEnded());
    EXPECT_EQ(manager->getDrawImage(), nullptr);
    EXPECT_EQ(manager->getRangeImage(), nullptr);
    EXPECT_EQ(manager->getTargetSprite(), nullptr);
    EXPECT_EQ(manager->getDrawIconCount(), 0u);
    EXPECT_EQ(manager->getRangeIconCount(), 0u);
    // The init picture stays cached because it carries the painting.
    EXPECT_EQ(manager->getInitIconCount(), 1u);
    // With no draw picture a new stroke paints nothing.
    const std::vector<uint8_t> painted = manager->getInitImage()->data();
    stamp(7, 7);
    EXPECT_EQ(manager->getInitImage()->data(), painted);
}

TEST_F(DrawImageManagerTest, InitPicturesStayPaintedUntilClearedAndMissingOnesAreEmpty) {
    const std::string initPath = saved("init.png", filled(10, 10, kBlank));
    Image* first = manager->getInitImageIcon(initPath, nullptr);
    paintWith(DRAWTYPE_COPY, 3, first, filled(10, 10, kInk));
    stamp(5, 5);
    Image* again = manager->getInitImageIcon(initPath, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(paintPixel(*again, 5, 5), kInk);
    manager->clearDrawImage(initPath);
    // Clearing restores the pixels inside the same Image, so pointers taken earlier, such as
    // first, remain usable.
    EXPECT_EQ(manager->getInitImageIcon(initPath, nullptr), first);
    EXPECT_EQ(countPixels(*first, kBlank), 100);

    engine::TraceCapture trace;
    const std::string missing = dir.file("nothing.png");
    Image* empty = manager->getInitImageIcon(missing, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->data().empty());
    EXPECT_EQ(manager->getInitImageIcon(missing, nullptr), empty);
    // The file was asked for twice but reported once: the second request is answered from the
    // cache with the same empty picture.
    EXPECT_EQ(trace.texts("missing"), std::vector<std::string>{missing});
    manager->setInitImage(empty);
    stamp(1, 1);
    EXPECT_FALSE(manager->isDirty());
}

TEST_F(DrawImageManagerTest, SmallerBrushPicturesAreReadOnlyWithinTheirOwnBuffers) {
    // The draw picture holds the top half of the init picture's offsets; the mask is 3 x 3.
    struct Case {
        DRAWTYPE type;
        bool masked;
    };
    const Case cases[] = {{DRAWTYPE_COPY, false},
                          {DRAWTYPE_COPY, true},
                          {DRAWTYPE_SMOOTH_COPY, true},
                          {DRAWTYPE_SOFT_COVER, true},
                          {DRAWTYPE_CLEAR, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brush " << c.type << (c.masked ? " masked" : ""));
        RefPtr<Image> init = filled(8, 8, kBlank);
        paintWith(c.type, 30, init, filled(8, 4, kInk));
        // The mask has only 9 pixels, yet the whole top half is expected to be painted: offsets
        // past the end of the mask do not hold the brush back.
        manager->setRangeImage(c.masked ? filled(3, 3, kInk).get() : nullptr);
        for (int i = 0; i < 30; ++i) {
            stamp(4, 4);
        }
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Rows from the top: 0 to 3 lie within the draw picture.
                EXPECT_EQ(init->getPixel(x, y) == kBlank, y >= 4) << x << ", " << y;
            }
        }
        // The manager is a singleton and would otherwise carry the mask along.
        manager->setRangeImage(nullptr);
    }
}

TEST_F(DrawImageManagerTest, ARadiusOfZeroOrLessIsIgnored) {
    RefPtr<Image> init = filled(8, 8, kBlank);
    paintWith(DRAWTYPE_SOFT_COVER, 0, init, filled(8, 8, kInk));
    manager->setIsAuto(true);
    manager->onBeganTouch(Vec2(4, 4));
    manager->onMovedTouch(Vec2(6, 6), true);
    EXPECT_TRUE(manager->getPendingRects().empty());
    // Stamps made with a radius that is then taken away paint nothing.
    for (DRAWTYPE type : {DRAWTYPE_COPY, DRAWTYPE_SMOOTH_COPY, DRAWTYPE_SOFT_COVER, DRAWTYPE_CLEAR}) {
        manager->setDrawType(type);
        manager->setRadius(3);
        manager->onBeganTouch(Vec2(4, 4));
        // The radius is valid when the stamp is queued and changed before it is painted, so the
        // check at touch time is not enough and each brush has to cope with it again.
        manager->setRadius(-2);
        manager->update(DrawImageManager::kBatchInterval);
        EXPECT_EQ(countPixels(*init, kBlank), 64) << "brush " << type;
    }
}

}  // namespace
