/*
 * Paints pictures from a texel formula, packs them onto atlas pages and writes the atlas text that
 * describes those pages. The place tables drive all three: the page painter, the loose pictures
 * and the text read the same rows, so a region's coordinates match the pixels on its page.
 * Expected colours come from the formula, without reading a file back.
 */
#include "tests/engine/render/PagedPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"

namespace rendertest {

namespace {

struct Place {
    char id;
    const char* name;
    int x, y, w, h;
};

// Each place needs 2 px free on every side for its border. Here the bordered columns are 0..11,
// 12..21 and 22..29 of 32, so they touch but do not overlap.
const Place kHousePlaces[] = {{'a', "a.png", 2, 2, 8, 6}, {'b', "b.png", 14, 2, 6, 6}, {'w', "white", 24, 2, 4, 4}};
const Place kShellPlaces[] = {{'c', "c.png", 2, 2, 8, 8}};

// The white region has no formula: 'w' would give a red of 940, which does not fit a byte.
engine::Color4B pictureTexel(char id, int x, int y) {
    return id == 'w' ? engine::Color4B(255, 255, 255, 255) : PagedPack::texel(id, x, y);
}

template <size_t N>
void writePage(const std::string& path, int width, int height, const Place (&places)[N]) {
    engine::Image page;
    page.init(width, height);
    for (const Place& p : places) {
        // Runs 2 px past each edge and clamps back inside, so x = -2 of "a.png" repeats its column
        // 0 at page column 0. Linear filtering at an edge then blends with the picture's own
        // colour.
        for (int y = -2; y < p.h + 2; ++y) {
            for (int x = -2; x < p.w + 2; ++x) {
                page.setPixel(p.x + x, p.y + y,
                              pictureTexel(p.id, std::clamp(x, 0, p.w - 1), std::clamp(y, 0, p.h - 1)));
            }
        }
    }
    engine::writePngFile(page, path);
}

void writePicture(const std::string& path, const Place& p) {
    engine::Image picture;
    picture.init(p.w, p.h);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            picture.setPixel(x, y, pictureTexel(p.id, x, y));
        }
    }
    engine::writePngFile(picture, path);
}

// regionNames, when given, needs one entry for each place from begin to end; null uses the places'
// own names.
std::string pageText(const std::string& name, int width, int height, const Place* begin, const Place* end,
                     const char* const* regionNames = nullptr) {
    std::string text = "\n" + name + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Place* p = begin; p != end; ++p) {
        text += std::string(regionNames ? regionNames[p - begin] : p->name) +
                "\n  rotate: false\n  xy: " + std::to_string(p->x) + ", " + std::to_string(p->y) +
                "\n  size: " + std::to_string(p->w) + ", " + std::to_string(p->h) +
                "\n  orig: " + std::to_string(p->w) + ", " + std::to_string(p->h) + "\n  offset: 0, 0\n  index: -1\n";
    }
    return text;
}

}  // namespace

engine::Color4B PagedPack::texel(char id, int x, int y) {
    // Within 8 x 8 no channel wraps: red is 60, 100 or 140, green ends at 195 and blue at 220.
    // Only 'b' is translucent.
    return engine::Color4B(static_cast<uint8_t>(40 * (id - 'a') + 60), static_cast<uint8_t>(25 * x + 20),
                           static_cast<uint8_t>(30 * y + 10), static_cast<uint8_t>(id == 'b' ? 160 : 255));
}

void PagedPack::write(const std::string& folder) {
    namespace fs = std::filesystem;
    // Output streams do not create folders, so these come first.
    fs::create_directories(folder + "/images/pages");
    fs::create_directories(folder + "/skeletons");
    writePage(folder + "/images/pages/house.png", HOUSE_W, HOUSE_H, kHousePlaces);
    writePage(folder + "/images/pages/shell.png", 12, 12, kShellPlaces);
    for (const Place& p : kHousePlaces) {
        if (p.id != 'w') {
            writePicture(folder + "/images/" + p.name, p);
            writePicture(folder + "/images/loose_" + p.name, p);
        }
    }
    writePicture(folder + "/images/loose_c.png", kShellPlaces[0]);
    std::ofstream(folder + "/images/pages.atlas")
        << pageText("pages/house.png", HOUSE_W, HOUSE_H, std::begin(kHousePlaces), std::end(kHousePlaces))
        << pageText("pages/shell.png", 12, 12, std::begin(kShellPlaces), std::end(kShellPlaces));
    static const char* const figureRegions[] = {"arm", "leg"};
    // Stops after two places, matching the two names and leaving the white region out.
    std::ofstream(folder + "/skeletons/figure.atlas")
        << pageText("pages/house.png", HOUSE_W, HOUSE_H, kHousePlaces, kHousePlaces + 2, figureRegions);
}

}  // namespace rendertest
