/*
 * Checks how atlas text becomes pages and regions, how a region's corners map to page coordinates,
 * and how page pictures are loaded. The two fixture files hold the same regions in different forms
 * and go through one helper, so both must give the same numbers. The parsing tests look at the
 * parsed figures alone, while the last test calls loadTextures() and reads pixels. That test
 * shares the global texture cache with the rest of the program and has to empty it between rounds.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/TempDir.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;
using skeletontest::readFixture;

namespace {

// The size is that of the upright picture, 50 x 48, cut from a 50 x 50 original with one row
// trimmed at each end: offset 1 + 48 leaves 1. A failed ASSERT here leaves this helper only, and
// the calling test carries on.
void expectHeadRegion(const Atlas& atlas) {
    const AtlasRegion* head = atlas.findRegion("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x, 130);
    EXPECT_EQ(head->y, 2);
    EXPECT_EQ(head->width, 50);
    EXPECT_EQ(head->height, 48);
    EXPECT_EQ(head->offsetX, 0);
    EXPECT_EQ(head->offsetY, 1);
    EXPECT_EQ(head->originalWidth, 50);
    EXPECT_EQ(head->originalHeight, 50);
    EXPECT_TRUE(head->isRotated());
    // Rotated: the footprint in the page is 48 wide and 50 tall.
    EXPECT_FLOAT_EQ(head->u, 130 / 256.0f);
    // Rotation swaps the sides: the right edge is x 130 + height 48 = 178, and the bottom edge is
    // y 2 + width 50 = 52.
    EXPECT_FLOAT_EQ(head->u2, 178 / 256.0f);
    EXPECT_FLOAT_EQ(head->v2, 52 / 128.0f);
}

}  // namespace

TEST(Atlas, Reads4xForm) {
    Atlas* atlas = Atlas::createFromText(readFixture("demo.atlas"), "");
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.name, "demo.png");
    EXPECT_EQ(page.width, 256);
    EXPECT_EQ(page.height, 128);
    EXPECT_TRUE(page.premultipliedAlpha);
    EXPECT_TRUE(page.linearFilter);
    EXPECT_EQ(atlas->getRegions().size(), 3u);
    const AtlasRegion* body = atlas->findRegion("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->originalWidth, 60);
    EXPECT_FALSE(body->isRotated());
    expectHeadRegion(*atlas);
}

TEST(Atlas, Reads3xFormToTheSameRegions) {
    Atlas* atlas = Atlas::createFromText(readFixture("demo3.atlas"), "");
    ASSERT_EQ(atlas->getPages().size(), 1u);
    // Unlike the 4.x fixture's page, this one is not marked premultiplied, so its colours would be
    // multiplied by alpha on load.
    EXPECT_FALSE(atlas->getPages()[0].premultipliedAlpha);
    EXPECT_EQ(atlas->getRegions().size(), 3u);
    expectHeadRegion(*atlas);
}

// Corner order bottom-left, top-left, top-right, bottom-right; t points down.
TEST(Atlas, MapsCornersOfPlainAndRotatedRegions) {
    // For the upright body, s runs along u and t along v. For the rotated head they trade places:
    // u = (130 + 48t) / 256 and v = (52 - 50s) / 128, so its top-left corner (0, 0) lands at page
    // texel (130, 52) and its top-right (1, 0) at (130, 2).
    struct Case {
        const char* region;
        float s, t, u, v;
    } cases[] = {
        {"body", 0, 1, 2 / 256.0f, 82 / 128.0f},   {"body", 0, 0, 2 / 256.0f, 2 / 128.0f},
        {"body", 1, 0, 62 / 256.0f, 2 / 128.0f},   {"head", 0, 1, 178 / 256.0f, 52 / 128.0f},
        {"head", 0, 0, 130 / 256.0f, 52 / 128.0f}, {"head", 1, 0, 130 / 256.0f, 2 / 128.0f},
        {"head", 1, 1, 178 / 256.0f, 2 / 128.0f},
    };
    Atlas* atlas = Atlas::createFromText(readFixture("demo.atlas"), "");
    for (const Case& c : cases) {
        // Starting outside the 0..1 range makes an output that mapUV leaves unwritten fail the
        // comparison.
        float u = -1, v = -1;
        atlas->findRegion(c.region)->mapUV(c.s, c.t, u, v);
        EXPECT_FLOAT_EQ(u, c.u) << c.region << " " << c.s << "," << c.t;
        EXPECT_FLOAT_EQ(v, c.v) << c.region << " " << c.s << "," << c.t;
    }
}

TEST(Atlas, SeveralPagesAreSeparatedByBlankLines) {
    // The same key means different things by position: "size" under a page name is the page's
    // size, and under a region name the region's. The text also mixes "bounds" with the "xy" and
    // "size" pair, and colons with and without a space.
    Atlas* atlas = Atlas::createFromText(
        "a.png\nsize: 64,64\none\nbounds: 0,0,8,8\n\nb.png\nsize:32,32\ntwo\nxy:4,4\nsize:8,8\n", "");
    ASSERT_EQ(atlas->getPages().size(), 2u);
    const AtlasRegion* two = atlas->findRegion("two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->pageIndex, 1);
    // The right edge 4 + 8 = 12 is divided by the second page's width of 32, not the first page's
    // 64.
    EXPECT_FLOAT_EQ(two->u2, 12 / 32.0f);
    EXPECT_EQ(&atlas->getPage(*two), &atlas->getPages()[1]);
}

TEST(Atlas, BrokenLinesAreSkipped) {
    // No lines, blank lines, a key without a name, words and negatives for numbers, too few
    // values, and numbers beyond the int range.
    const char* texts[] = {"", "\n\n\n", ": 1, 2", "p.png\nsize: x, -5\nr\nbounds: 1\nrotate: maybe\noffsets:\n",
                           "p.png\nr\nbounds: 99999999999, -99999999999, 5, 5\n"};
    for (const char* text : texts) {
        Atlas* atlas = Atlas::createFromText(text, "");
        for (const AtlasRegion& region : atlas->getRegions()) {
            // The rule checked is that a size is not negative, whatever the text; a region from a
            // broken line may still be present.
            EXPECT_GE(region.width, 0) << text;
            EXPECT_GE(region.height, 0) << text;
        }
    }
}

TEST(Atlas, AMissingEmptyOrUnreadableFileGivesAnEmptyAtlasAndOneMissingLine) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("empty.atlas"), "");
    testsupport::writeFile(dir.file("words.atlas"), "not an atlas at all\n");
    // A folder exists under the name but cannot be read as a file, so checking for existence is
    // not enough.
    std::filesystem::create_directory(dir.file("folder.atlas"));
    const std::string files[] = {"no_such.atlas", dir.file("empty.atlas"), dir.file("words.atlas"),
                                 dir.file("folder.atlas")};
    for (const std::string& file : files) {
        // A fresh capture for each file shows that one load gives one line, carrying the name
        // exactly as it was passed in.
        TraceCapture trace;
        Atlas* atlas = Atlas::createFromFile(file);
        ASSERT_NE(atlas, nullptr) << file;
        EXPECT_TRUE(atlas->isEmpty()) << file;
        EXPECT_EQ(trace.texts("missing"), std::vector<std::string>{file});
    }
    TraceCapture trace;
    EXPECT_FALSE(Atlas::createFromFile("skeleton_test.atlas")->isEmpty());
    EXPECT_TRUE(trace.texts("missing").empty());
}

// A "pma" page already holds premultiplied colour; other pages are premultiplied on load.
TEST(Atlas, PremultipliedPagesAreNotPremultipliedAgain) {
    std::string folder = (std::filesystem::temp_directory_path() / "tula_atlas_pma").string();
    std::filesystem::create_directories(folder);
    Image picture;
    picture.init(1, 1);
    // With alpha 128 the red of 64 premultiplies to 64 * 128 / 255, about 32. A page marked "pma"
    // must keep 64, and an unmarked one must end at 32.
    picture.setPixel(0, 0, Color4B(64, 32, 0, 128));
    ASSERT_TRUE(picture.saveToFile(folder + "/page.png"));
    for (bool pma : {true, false}) {
        // Both rounds load the same file. Without emptying the cache the second would receive the
        // first round's pixels, and its flag would have no effect.
        TextureCache::getInstance()->removeAllTextures();
        std::string text =
            std::string("page.png\nsize: 1, 1\n") + (pma ? "pma: true\n" : "") + "dot\nbounds: 0, 0, 1, 1\n";
        Atlas* atlas = Atlas::createFromText(text, folder);
        atlas->loadTextures();
        Texture2D* texture = atlas->getPages()[0].texture;
        ASSERT_NE(texture, nullptr);
        ASSERT_EQ(texture->getPixels().size(), 4u);
        EXPECT_TRUE(texture->hasPremultipliedAlpha());
        EXPECT_EQ(texture->getPixels()[0], pma ? 64 : 32) << pma;
        EXPECT_EQ(texture->getPixels()[3], 128);
    }
    std::filesystem::remove_all(folder);
}
