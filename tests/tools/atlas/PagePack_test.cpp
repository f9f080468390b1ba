// The pages step of the pack (tula_make_pages) on a small set of pictures: the same bytes every
// run, no two pictures (with their borders) overlapping, each border its picture's edge repeated,
// the pictures of the whole table left out, a figure's parts on its house's page, and a bad picture
// stopping the build with its file and the reason. Also the built pack: every page within bounds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Name and size of one source picture; writeSources draws it from these.
struct Fixture {
    const char* name;
    int width, height;
};

// Three house pictures, one kept whole, and a two-part figure listed in the house's skeleton list.
const Fixture kPictures[] = {{"tall.png", 10, 30},  {"wide.png", 40, 12},   {"dot.png", 5, 5},
                             {"tiles.png", 16, 16}, {"fig_arm.png", 12, 8}, {"fig_leg.png", 6, 14}};

// Colour of one pixel, worked out from the name's length and the position. The same formula draws
// the sources and checks the packed page, so no copy of the pictures is needed. Pixel (3, 2) of
// dot.png, a name of 7 characters, is 140, 21, 10 with alpha 103. Green wraps past 255 from x = 37
// on, but alpha still differs for each column of the widest picture.
Color4B texel(const std::string& name, int x, int y) {
    return Color4B(static_cast<uint8_t>(name.size() * 20), static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                   static_cast<uint8_t>(100 + x));
}

// Returns void because ASSERT_TRUE needs that; a failure ends this helper, not the test that
// called it.
void writePicture(const std::string& path, const std::string& name, int width, int height) {
    Image image;
    image.init(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, texel(name, x, y));
    ASSERT_TRUE(writePngFile(image, path));
}

// The pack's sources in dir: images/, handmade/, manifests, the whole table, skeletons/.
void writeSources(const TempDir& dir) {
    for (const char* folder : {"images", "handmade", "skeletons", "out"})
        fs::create_directories(dir.file(folder));
    for (const Fixture& p : kPictures)
        writePicture(dir.file(std::string("images/") + p.name), p.name, p.width, p.height);
    // The sizes repeat those in kPictures and must change with them, as a picture whose size
    // differs from its manifest line stops the tool.
    writeFile(dir.file("house.txt"),
              "# a house\ntall.png 10x30 box red\nwide.png 40x12 round sky\ndot.png 5x5 circle white\n"
              "tiles.png 16x16 box grey\n");
    // The figure's parts have a list of their own. The first test expects them on the page of
    // house.txt, pages/house.png.
    writeFile(dir.file("skeletons_house.txt"), "fig_arm.png 12x8 round red\nfig_leg.png 6x14 box blue\n");
    // Names the picture to be kept off the pages, though house.txt lists it as well.
    writeFile(dir.file("whole.txt"), "# NAME REASON\ntiles.png a tileset: cut from the whole picture\n");
    // In the source atlas each part is a page of its own with its region at 0, 0. The first test
    // expects the tool to write a version in out/ with both regions placed on the house's page.
    writeFile(dir.file("skeletons/fig.atlas"),
              "\nfig_arm.png\nsize: 12,8\nfilter: Linear,Linear\nfig_arm\n  xy: 0, 0\n  size: 12, 8\n"
              "\nfig_leg.png\nsize: 6,14\nfilter: Linear,Linear\nfig_leg\n  xy: 0, 0\n  size: 6, 14\n");
    // Its page, made.png, is in no manifest and not among the pictures, so this atlas stands for
    // one the tool has to leave unchanged.
    writeFile(dir.file("skeletons/made.atlas"), "\nmade.png\nsize: 4,4\nbody\n  xy: 0, 0\n  size: 2, 2\n");
}

// The tool is looked for in the tools folder next to the built assets folder.
std::string tool() { return fs::path(TULA_BUILT_ASSETS).parent_path().string() + "/tools/tula_make_pages"; }

// The order of the arguments matters: pictures, hand-made pictures, the whole list, skeleton
// sources, the output folder, then the manifests. Standard error goes to a file so that a test can
// search the message; standard output is dropped. Gives the exit status, or -1 when the shell did
// not exit normally.
int runPages(const TempDir& dir, std::string& errors) {
    std::string command = tool() + " " + dir.file("images") + " " + dir.file("handmade") + " " + dir.file("whole.txt") +
                          " " + dir.file("skeletons") + " " + dir.file("out") + " " + dir.file("house.txt") + " " +
                          dir.file("skeletons_house.txt") + " 2>" + dir.file("errors.txt") + " >/dev/null";
    int status = std::system(command.c_str());
    errors = readFile(dir.file("errors.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Rect {
    int x, y, w, h;
};

// Cells that only touch do not overlap: with one at x 0 and width 14 and the next at x 14, the
// test 14 < 14 fails.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(PagePack, PacksAHouseDeterministicallyWithExtrudedBordersAndNoOverlap) {
    TempDir first, second;
    // The same sources go into two different folders, so a page or atlas that depended on the
    // folder's path or on the run would differ in the byte comparisons below.
    writeSources(first);
    writeSources(second);
    std::string errors;
    ASSERT_EQ(runPages(first, errors), 0) << errors;
    ASSERT_EQ(runPages(second, errors), 0) << errors;
    EXPECT_EQ(readFile(first.file("images/pages.atlas")), readFile(second.file("images/pages.atlas")));
    EXPECT_EQ(readFile(first.file("images/pages/house.png")), readFile(second.file("images/pages/house.png")));
    EXPECT_EQ(readFile(first.file("out/fig.atlas")), readFile(second.file("out/fig.atlas")));

    Atlas* atlas = Atlas::createFromText(readFile(first.file("images/pages.atlas")), "");
    ASSERT_EQ(atlas->getPages().size(), 1u) << "the house and its figure's parts share one page";
    const AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.name, "pages/house.png");
    Image picture;
    // The string from the first readFile is a temporary. It lives until the whole condition has
    // been worked out, so the pointer stays valid during the decoding.
    ASSERT_TRUE(picture.initWithImageData(
        reinterpret_cast<const uint8_t*>(readFile(first.file("images/pages/house.png")).data()),
        readFile(first.file("images/pages/house.png")).size()));
    EXPECT_EQ(picture.getWidth(), page.width);
    EXPECT_EQ(picture.getHeight(), page.height);

    std::map<std::string, Rect> cells;
    for (const AtlasRegion& region : atlas->getRegions()) {
        // A cell is the region with its 2 px border on all four sides: the 10x30 picture takes
        // 14x34. The four checks below keep that border, not just the picture, within the page.
        cells[region.name] = {region.x - 2, region.y - 2, region.width + 4, region.height + 4};
        EXPECT_GE(region.x - 2, 0) << region.name;
        EXPECT_GE(region.y - 2, 0) << region.name;
        EXPECT_LE(region.x + region.width + 2, page.width) << region.name;
        EXPECT_LE(region.y + region.height + 2, page.height) << region.name;
        // This region comes from the tool and not from kPictures, so texel has no colours for it.
        // One pixel inside it is checked and the picture comparison is skipped.
        if (region.name == "white") {
            EXPECT_EQ(picture.getPixel(region.x + 1, region.y + 1), Color4B(255, 255, 255, 255));
            continue;
        }
        // Inside: the picture itself; its 2 px border: the nearest edge pixel.
        for (int y = -2; y < region.height + 2; ++y) {
            for (int x = -2; x < region.width + 2; ++x) {
                // Clamping turns a border position into the nearest edge pixel. For a width of 10,
                // x = -2 reads column 0 and x = 11 reads column 9; corners clamp both ways.
                Color4B want =
                    texel(region.name, std::clamp(x, 0, region.width - 1), std::clamp(y, 0, region.height - 1));
                // ASSERT stops at the first wrong pixel, where EXPECT would print one failure for
                // each.
                ASSERT_EQ(picture.getPixel(region.x + x, region.y + y), want) << region.name << " at " << x << "," << y;
            }
        }
    }
    std::vector<std::string> names;
    for (const auto& cell : cells)
        names.push_back(cell.first);
    // The names come out of a map and so are sorted, whatever order the tool placed them in; the
    // expected list has to be sorted as well.
    EXPECT_EQ(names,
              (std::vector<std::string>{"dot.png", "fig_arm.png", "fig_leg.png", "tall.png", "white", "wide.png"}))
        << "tiles.png is kept whole";
    // Each pair is compared in both orders, and a cell is excused only from overlapping itself.
    for (const auto& a : cells)
        for (const auto& b : cells)
            EXPECT_TRUE(a.first == b.first || !overlap(a.second, b.second)) << a.first << " and " << b.first;

    Atlas* figure = Atlas::createFromText(readFile(first.file("out/fig.atlas")), "");
    ASSERT_EQ(figure->getPages().size(), 1u);
    EXPECT_EQ(figure->getPages()[0].name, "pages/house.png");
    ASSERT_NE(figure->findRegion("fig_leg"), nullptr);
    // The cell starts at the border, so adding 2 gives back the picture's own corner. The figure's
    // atlas must point at the same place as the page list does, although it names the part without
    // ".png".
    EXPECT_EQ(figure->findRegion("fig_leg")->x, cells["fig_leg.png"].x + 2);
    EXPECT_EQ(figure->findRegion("fig_leg")->y, cells["fig_leg.png"].y + 2);
    EXPECT_EQ(readFile(first.file("out/made.atlas")), readFile(first.file("skeletons/made.atlas")))
        << "an atlas that is not a generated figure is copied as it is";
    // Releases the objects waiting in the pool, so it has to stay after the last use of atlas and
    // figure.
    AutoreleasePool::getInstance().clear();
}

TEST(PagePack, ABadPictureStopsTheBuildWithItsFileAndTheReason) {
    struct Case {
        const char* what;
        const char* file;
        const char* bytes;  // written over the picture; null to remove it
        const char* reason;
    };
    // The last two entries have empty bytes for different reasons: "another size" never uses them,
    // as its picture is redrawn, while the stray picture really is written as an empty file that
    // no manifest names.
    const Case cases[] = {
        {"not a PNG", "images/dot.png", "not a picture", "not a picture"},
        {"missing", "images/wide.png", nullptr, "cannot be read"},
        {"another size", "images/tall.png", "", "but"},
        {"a hand-made picture without a group", "handmade/stray.png", "", "no page group"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the damage done by one does not cause the failure of
        // the next.
        TempDir dir;
        writeSources(dir);
        // Replaces the 10x30 picture with a readable one of 11x30, so the size is the only thing
        // wrong with it.
        if (std::string(c.what) == "another size") {
            writePicture(dir.file(c.file), "tall.png", 11, 30);
        } else if (c.bytes) {
            writeFile(dir.file(c.file), c.bytes);
        } else {
            fs::remove(dir.file(c.file));
        }
        std::string errors;
        EXPECT_NE(runPages(dir, errors), 0) << c.what;
        // The message must hold the full path of the file, not just its name.
        EXPECT_NE(errors.find(dir.file(c.file)), std::string::npos) << c.what << ": " << errors;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << c.what << ": " << errors;
    }
}

TEST(PagePack, TheBuiltPackHasAFrameListWhosePagesMatchIt) {
    std::string text = readFile(std::string(TULA_BUILT_ASSETS) + "/images/pages.atlas");
    Atlas* atlas = Atlas::createFromText(text, "");
    // Without this an empty list would pass, since the loop below would check nothing.
    ASSERT_FALSE(atlas->getPages().empty());
    for (const AtlasPage& page : atlas->getPages()) {
        EXPECT_LE(page.width, 2048) << page.name;
        EXPECT_LE(page.height, 2048) << page.name;
        Image image;
        // Page names such as "pages/shell.png" are relative to the images folder.
        std::string bytes = readFile(std::string(TULA_BUILT_ASSETS) + "/images/" + page.name);
        ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << page.name;
        EXPECT_EQ(image.getWidth(), page.width) << page.name;
        EXPECT_EQ(image.getHeight(), page.height) << page.name;
    }
    EXPECT_EQ(atlas->findRegion("migong_tiles.png"), nullptr) << "the maze's tileset stays whole";
    Atlas* fireflies =
        Atlas::createFromText(readFile(std::string(TULA_BUILT_ASSETS) + "/skeletons/jiejing_yinghuochong1.atlas"), "");
    ASSERT_EQ(fireflies->getPages().size(), 1u);
    EXPECT_EQ(fireflies->getPages()[0].name, "pages/shell.png") << "a hand-made figure packed with the shell";
    // Shows that findRegion does find names in this atlas, so the null for the tileset above means
    // that it was left out.
    EXPECT_NE(atlas->findRegion("anniu3.png"), nullptr);
    AutoreleasePool::getInstance().clear();
}
