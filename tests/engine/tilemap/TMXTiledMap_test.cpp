/*
 * Builds TMXTiledMap nodes from fixture files and inline XML and checks the tree that results: a
 * map holding one TMXLayer per tile layer, each with a sprite for every cell that can be shown.
 * Cells are addressed as (column, row) from the top-left, while sprite positions have y pointing
 * up from the bottom. The tests also edit cells through the layer, and capture the trace to check
 * what is reported for files that are missing or broken.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TileGid.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class TMXTiledMapTest : public testsupport::EngineFixture {
protected:
    // The base fixture is set up first. The asset root belongs to a shared FileUtils instance, so
    // TearDown has to put it back; the texture cache is shared too and is emptied so that pictures
    // from an earlier test are not reused.
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        // Restored before the base fixture goes down, so later tests do not look for their files
        // in the pack directory.
        FileUtils::getInstance().setAssetRoot(FileUtils::defaultAssetRoot());
        EngineFixture::TearDown();
    }
    // Every cell's gid with flags, row by row from the top.
    static std::vector<uint32_t> cells(const TMXLayer* layer) {
        std::vector<uint32_t> out;
        for (int row = 0; row < static_cast<int>(layer->getLayerSize().height); ++row) {
            for (int column = 0; column < static_cast<int>(layer->getLayerSize().width); ++column) {
                uint32_t flags = 0;
                // The return value has the flag bits removed and they come back through the
                // pointer; joining both with | gives the number as the map file holds it.
                uint32_t gid = layer->getTileGIDAt(Vec2(column, row), &flags);
                out.push_back(gid | flags);
            }
        }
        return out;
    }
};

// The last cell, 0x80000009, is gid 9 flipped horizontally. The cells run row by row, four to a
// row.
const std::vector<uint32_t> kGround = {1, 2, 2, 3, 5, 6, 6, 7, 9, 10, 10, 0x80000009u};
const std::vector<uint32_t> kDecor = {0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0x40000012u};

TEST_F(TMXTiledMapTest, EveryEncodingGivesTheSameTilesAndProperties) {
    for (const char* encoding : {"csv", "xml", "base64", "zlib", "gzip"}) {
        // A new capture for each file, so a stray trace line is blamed on the encoding that caused
        // it.
        TraceCapture trace;
        std::string file = std::string("encoding_") + encoding + ".tmx";
        TMXTiledMap* map = TMXTiledMap::create(file);
        ASSERT_NE(map, nullptr) << file;
        // The first trace line goes into the failure message; the inner check avoids indexing an
        // empty list.
        EXPECT_TRUE(trace.lines().empty()) << file << ": " << (trace.lines().empty() ? "" : trace.lines()[0]);
        EXPECT_EQ(map->getMapSize(), Size(4, 3)) << file;
        EXPECT_EQ(map->getTileSize(), Size(16, 16)) << file;
        EXPECT_EQ(map->getContentSize(), Size(64, 48)) << file;
        EXPECT_EQ(map->getProperty("level").asInt(), 3) << file;
        EXPECT_EQ(map->getProperty("music").asString(), "level1.ogg") << file;
        ASSERT_EQ(map->getLayers().size(), 2u) << file;
        EXPECT_EQ(cells(map->getLayer("ground")), kGround) << file;
        EXPECT_EQ(cells(map->getLayer("decor")), kDecor) << file;
        // Tile properties by gid: the external tileset's and the embedded one's.
        EXPECT_DOUBLE_EQ(map->getPropertiesForGID(6).get("speed").asReal(), 0.5) << file;
        EXPECT_EQ(map->getPropertiesForGID(9).get("wall").asString(), "stone") << file;
        EXPECT_TRUE(map->getPropertiesForGID(18).get("bornPoint").asBool()) << file;
        EXPECT_TRUE(map->getPropertiesForGID(2).isNone()) << file;
        const TMXObjectGroup* entities = map->getObjectGroup("entities");
        ASSERT_NE(entities, nullptr) << file;
        EXPECT_EQ(entities->getObject("crate")->properties["hp"].asInt(), 3) << file;
    }
}

TEST_F(TMXTiledMapTest, LayersAreNodesOfOneSpritePerFilledCellWithCellZeroTopLeft) {
    TMXTiledMap* map = TMXTiledMap::create("encoding_csv.tmx");
    scene->addChild(map);
    std::vector<TMXLayer*> layers = map->getLayers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->getName(), "ground");
    // The z order follows the order of the layers in the file, so decor draws over ground.
    EXPECT_EQ(layers[0]->getLocalZOrder(), 0);
    EXPECT_EQ(layers[1]->getLocalZOrder(), 1);
    // All 12 cells of ground are filled, but only two of decor's; an empty cell gets no sprite.
    EXPECT_EQ(layers[0]->getChildrenCount(), 12u);
    EXPECT_EQ(layers[1]->getChildrenCount(), 2u);
    // The file's opacity of 0.8 becomes a byte: 0.8 * 255 = 204.
    EXPECT_EQ(layers[1]->getOpacity(), 204);
    EXPECT_EQ(layers[0]->getContentSize(), Size(64, 48));

    TMXLayer* ground = map->getLayer("ground");
    // This is the cell's bottom-left corner. The layer is 3 * 16 = 48 high, so row 0 starts at 48
    // - 16 = 32 and row 2 at 0.
    EXPECT_EQ(ground->getPositionAt(Vec2(0, 0)), Vec2(0, 32));
    EXPECT_EQ(ground->getPositionAt(Vec2(3, 2)), Vec2(48, 0));
    Sprite* topLeft = ground->getTileAt(Vec2(0, 0));
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->getParent(), ground);
    EXPECT_EQ(topLeft->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The anchor is the middle of the sprite, so the position is the corner (0, 32) plus half a
    // tile.
    EXPECT_EQ(topLeft->getPosition(), Vec2(8, 40));
    // Gid 1 is terrain's local tile 0, cut from the external tileset's picture.
    EXPECT_EQ(topLeft->getTextureRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(topLeft->getTexture()->getPixelsWide(), 64);
    EXPECT_NE(topLeft->getImageName().find("terrain.png"), std::string::npos);
    // Cell (1, 1) holds gid 6, local tile 5: column 5 % 4 = 1, row 5 / 4 = 1, so the rectangle
    // starts at (16, 16).
    EXPECT_EQ(ground->getTileAt(Vec2(1, 1))->getTextureRect(), Rect(16, 16, 16, 16));
    // Cells outside the layer give null or gid 0, so callers may probe past the edges.
    EXPECT_EQ(ground->getTileAt(Vec2(4, 0)), nullptr);
    EXPECT_EQ(ground->getTileAt(Vec2(0, -1)), nullptr);
    EXPECT_EQ(ground->getTileGIDAt(Vec2(9, 9)), 0u);

    // A 32 x 32 prop hangs from its 16 x 16 cell's bottom-left corner and reaches up and right.
    Sprite* prop = map->getLayer("decor")->getTileAt(Vec2(1, 1));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getContentSize(), Size(32, 32));
    // The cell's corner is (16, 16), and half of the 32 x 32 prop added to it gives the centre
    // (32, 32).
    EXPECT_EQ(prop->getPosition(), Vec2(32, 32));
    EXPECT_EQ(map->getLayer("decor")->getTileAt(Vec2(0, 0)), nullptr);
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
}

TEST_F(TMXTiledMapTest, FlipFlagsBecomeSpriteFlipsAndQuarterTurns) {
    // The diagonal flag swaps x and y, which a sprite can show only as a quarter turn, with a flip
    // where needed. For that flag alone, flipping takes (x, y) to (-x, y) and the turn by -90
    // takes that to (y, x), with y counted downwards.
    struct Case {
        uint32_t flags;
        bool flipX;
        bool flipY;
        float rotation;
    };
    // The order of the cells in flips.tmx.
    const Case cases[] = {
        {0, false, false, 0},
        {TILE_FLIPPED_HORIZONTALLY, true, false, 0},
        {TILE_FLIPPED_VERTICALLY, false, true, 0},
        {TILE_FLIPPED_HORIZONTALLY | TILE_FLIPPED_VERTICALLY, true, true, 0},
        {TILE_FLIPPED_DIAGONALLY, true, false, -90},
        {TILE_FLIPPED_HORIZONTALLY | TILE_FLIPPED_DIAGONALLY, false, false, 90},
        {TILE_FLIPPED_VERTICALLY | TILE_FLIPPED_DIAGONALLY, false, false, -90},
        {TILE_FLIPPED_HORIZONTALLY | TILE_FLIPPED_VERTICALLY | TILE_FLIPPED_DIAGONALLY, true, false, 90},
    };
    TMXTiledMap* map = TMXTiledMap::create("flips.tmx");
    TMXLayer* layer = map->getLayer("flips");
    ASSERT_NE(layer, nullptr);
    // Three flags give eight combinations, one per cell, and every cell holds gid 6, so nothing
    // but the flags tells them apart.
    for (size_t i = 0; i < 8; ++i) {
        const Case& c = cases[i];
        Vec2 cell(static_cast<float>(i), 0);
        uint32_t flags = 0;
        EXPECT_EQ(layer->getTileGIDAt(cell, &flags), 6u) << i;
        EXPECT_EQ(flags, c.flags) << i;
        Sprite* tile = layer->getTileAt(cell);
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_EQ(tile->isFlippedX(), c.flipX) << i;
        EXPECT_EQ(tile->isFlippedY(), c.flipY) << i;
        EXPECT_FLOAT_EQ(tile->getRotation(), c.rotation) << i;
        // Quarter turns stay in the cell: they turn round the tile's centre.
        EXPECT_EQ(tile->getPosition(), Vec2(16.0f * i + 8, 8)) << i;
    }
    EXPECT_EQ(layer->getTileAt(Vec2(8, 0)), nullptr);
}

TEST_F(TMXTiledMapTest, TilesCanBeWalkedTaggedAndReplacedByCell) {
    TMXTiledMap* map = TMXTiledMap::create("encoding_zlib.tmx");
    scene->addChild(map);
    int walls = 0;
    for (TMXLayer* layer : map->getLayers()) {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 3; ++y) {
                Sprite* tile = layer->getTileAt(Vec2(x, y));
                // Decor is mostly empty, and an empty cell has no sprite to work on.
                if (!tile)
                    continue;
                tile->setAnchorPoint(Vec2(0.5f, 0.5f));
                // Called without a flags pointer, the lookup still returns the bare gid, so the
                // flipped gid 9 finds its properties too.
                if (map->getPropertiesForGID(layer->getTileGIDAt(Vec2(x, y))).has("wall")) {
                    tile->setName("wall");
                    tile->setTag(199);
                    ++walls;
                }
            }
        }
    }
    // Gid 9 sits in cell (0, 2) and, flipped, in (3, 2).
    EXPECT_EQ(walls, 2);
    TMXLayer* ground = map->getLayer("ground");
    EXPECT_EQ(ground->getTileAt(Vec2(0, 2))->getTag(), 199);
    // Row 2 is the bottom row, so this tile's lower-left corner is the map's origin and local (8,
    // 8) is the same point in the world.
    EXPECT_EQ(ground->getTileAt(Vec2(0, 2))->convertToWorldSpace(Vec2(8, 8)), Vec2(8, 8));

    // The flags are passed joined to the gid. Reading the cell back gives the bare 4, and the flip
    // shows on the sprite.
    ground->setTileGID(4 | TILE_FLIPPED_HORIZONTALLY, Vec2(0, 0));
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 4u);
    EXPECT_TRUE(ground->getTileAt(Vec2(0, 0))->isFlippedX());
    // Gid 4 is local tile 3, the last of the four columns: 3 * 16 = 48.
    EXPECT_EQ(ground->getTileAt(Vec2(0, 0))->getTextureRect().origin, Vec2(48, 0));
    // Removing a tile clears the stored gid as well as the sprite.
    ground->removeTileAt(Vec2(1, 0));
    EXPECT_EQ(ground->getTileAt(Vec2(1, 0)), nullptr);
    EXPECT_EQ(ground->getTileGIDAt(Vec2(1, 0)), 0u);
    // Twelve less the removed one. Setting a gid on a filled cell left the count alone, so the old
    // tile was replaced and not covered by another.
    EXPECT_EQ(ground->getChildrenCount(), 11u);
}

TEST_F(TMXTiledMapTest, BrokenOrMissingMapsGiveATraceLineAndAUsableNode) {
    struct Case {
        const char* file;
        std::vector<std::string> lines;
        // Zero also marks a map that could not be read at all; the checks below branch on it.
        size_t layers;
    };
    const Case cases[] = {
        {"nothere.tmx", {"missing nothere.tmx"}, 0},
        {"truncated.tmx", {"missing truncated.tmx"}, 0},
        {"wrong_base64.tmx", {"log TMX wrong_base64.tmx: layer decor: wrong base64 in tile data; it is left empty"}, 2},
    };
    for (const Case& c : cases) {
        TraceCapture trace;
        // Creation returns a node even when the file is missing or cut off, so callers get an
        // empty map and not null.
        TMXTiledMap* map = TMXTiledMap::create(c.file);
        ASSERT_NE(map, nullptr) << c.file;
        EXPECT_EQ(trace.untimed(), c.lines) << c.file;
        EXPECT_EQ(map->getLayers().size(), c.layers) << c.file;
        scene->addChild(map);
        // Runs a frame with the map in the scene, to show that an empty node can be used like any
        // other.
        frames(1);
        EXPECT_TRUE(map->getPropertiesForGID(1).isNone() || c.layers > 0);
        EXPECT_EQ(map->getObjectGroup("entities") != nullptr, c.layers > 0) << c.file;
        if (c.layers == 0) {
            EXPECT_EQ(map->getContentSize(), Size(0, 0));
            EXPECT_EQ(map->getLayer("ground"), nullptr);
        } else {
            // The broken layer exists without sprites, and its neighbour ground is complete.
            EXPECT_EQ(map->getLayer("decor")->getChildrenCount(), 0u);
            EXPECT_EQ(map->getLayer("ground")->getChildrenCount(), 12u);
        }
    }
}

TEST_F(TMXTiledMapTest, MissingTilesetFilesAndPicturesAreTracedOnce) {
    TraceCapture trace;
    // The second argument is the directory that the tileset and picture names are relative to,
    // since text has no path of its own.
    TMXTiledMap* map = TMXTiledMap::createWithXML(R"(<map width="3" height="1" tilewidth="16" tileheight="16">
 <tileset firstgid="1" source="gone.tsx"/>
 <tileset firstgid="10" name="lost" tilewidth="16" tileheight="16" tilecount="4" columns="2"><image source="lost.png"/></tileset>
 <layer name="l"><data encoding="csv">1,10,11</data></layer>
</map>)",
                                                  TULA_TEST_FIXTURES "/pack/maps");
    // Two cells use lost.png but it is traced once, and the tile of the unreadable tileset adds
    // one line for its layer.
    const std::vector<std::string> expected = {"missing gone.tsx", "missing lost.png",
                                               "log TMX (text): layer l has tiles of no tileset; they show nothing"};
    EXPECT_EQ(trace.untimed(), expected);
    TMXLayer* layer = map->getLayer("l");
    // Gid 1 belongs to gone.tsx, so there is nothing to draw, yet the cell keeps its gid.
    EXPECT_EQ(layer->getTileAt(Vec2(0, 0)), nullptr);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 1u);
    // A missing picture shows the checker stand-in.
    ASSERT_NE(layer->getTileAt(Vec2(1, 0)), nullptr);
    // Both tiles come from the same missing picture and share one texture.
    EXPECT_EQ(layer->getTileAt(Vec2(2, 0))->getTexture(), layer->getTileAt(Vec2(1, 0))->getTexture());
}

}  // namespace
