// Tile maps drawn on the GPU: every tile of a layer in its cell, flips applied.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

class TileMapRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder = "/tmp/tula-render-map-" + std::to_string(getpid());
        std::filesystem::create_directories(folder);
        // Two 16 x 16 tiles side by side: quadrants (red, green / blue, white), then plain blue.
        RefPtr<Image> tiles = rendertest::newImage();
        tiles->init(32, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                Color4B c = x >= 16 ? kBlue : y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
                tiles->setPixel(x, y, c);
            }
        }
        ASSERT_TRUE(writePngFile(*tiles, folder + "/tiles.png"));
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderFixture::TearDown();
    }
    std::string folder;
};

TEST_F(TileMapRenderTest, DrawsEachTileInItsCellWithItsFlips) {
    // Rows from the top: quadrants, blue, quadrants flipped horizontally; then quadrants flipped
    // vertically, nothing, quadrants turned (flipped both ways).
    TMXTiledMap* map = TMXTiledMap::createWithXML(R"(<map width="3" height="2" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="2" columns="2"><image source="tiles.png"/></tileset>
 <layer name="ground" width="3" height="2"><data encoding="csv">1,2,2147483649,1073741825,0,3221225473</data></layer>
</map>)",
                                                  folder);
    ASSERT_NE(map, nullptr);
    map->setPosition(4, 6);
    scene->addChild(map);
    auto frame = drawFrame();
    // The quadrant seen at a quarter of a cell in from its top-left, top-right, bottom-left corners.
    struct Cell {
        int column, row;
        Color4B topLeft, topRight, bottomLeft;
    };
    const Cell cells[] = {
        {0, 0, kRed, kGreen, kBlue}, {1, 0, kBlue, kBlue, kBlue},   {2, 0, kGreen, kRed, kWhite},
        {0, 1, kBlue, kWhite, kRed}, {2, 1, kWhite, kBlue, kGreen},
    };
    for (const Cell& c : cells) {
        int left = 4 + c.column * 16, top = 6 + 32 - c.row * 16;  // window y of the cell's top edge
        EXPECT_EQ(at(*frame, left + 4, top - 4), c.topLeft) << c.column << "," << c.row;
        EXPECT_EQ(at(*frame, left + 12, top - 4), c.topRight) << c.column << "," << c.row;
        EXPECT_EQ(at(*frame, left + 4, top - 12), c.bottomLeft) << c.column << "," << c.row;
    }
    EXPECT_EQ(at(*frame, 4 + 16 + 8, 6 + 8), Color4B(0, 0, 0, 255));  // the empty cell
    EXPECT_EQ(renderer->getFrameStats().drawCalls, 1u);               // one tileset, one batch
}

}  // namespace
