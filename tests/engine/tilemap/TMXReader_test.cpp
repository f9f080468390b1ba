/*
 * Feeds TMX text, mostly from string literals, to TMXReader::parse and checks the map, report and
 * error text it fills in. A test puts external tilesets into Files under their resolved paths,
 * calls parse() and inspects the returned Parsed, so the disk is touched only for the terrain
 * fixture. Two kinds of trouble are told apart: text that is no map fails the parse, while a
 * problem inside a map is reported and leaves the affected part empty. Expected object positions
 * have y pointing up, though the file counts y downwards.
 */
#include "engine/tilemap/TMXReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/tilemap/TileGid.h"

namespace {

using namespace engine;

// The documented external tileset, as a fixture file.
std::string terrainTsx() {
    std::string text;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so do not
    // compile in a function that returns a string.
    EXPECT_TRUE(FileUtils::getInstance().readText(TULA_TEST_FIXTURES "/pack/maps/terrain.tsx", text));
    return text;
}

// The documented 4 x 3 example: an external and an embedded tileset, CSV and zlib layers, objects.
const char* kExampleTmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="4" height="3" tilewidth="16" tileheight="16" infinite="0" nextlayerid="4" nextobjectid="3">
 <properties>
  <property name="music" type="file" value="level1.ogg"/>
 </properties>
 <tileset firstgid="17" name="props" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <image source="props.png" width="64" height="64"/>
 </tileset>
 <tileset firstgid="1" source="tiles/terrain.tsx"/>
 <layer id="1" name="ground" width="4" height="3">
  <data encoding="csv">
1,2,2,3,
5,6,6,7,
9,10,10,2147483657
</data>
 </layer>
 <layer id="2" name="decor" width="4" height="3" opacity="0.8" offsetx="0" offsety="0">
  <data encoding="base64" compression="zlib">
   eNpjYMAEggzYgRADgwMAApQAZA==
  </data>
 </layer>
 <objectgroup id="3" name="entities">
  <object id="1" name="spawn" type="Spawn" x="8" y="40">
   <point/>
  </object>
  <object id="2" name="crate" gid="19" x="32" y="48" width="32" height="32">
   <properties>
    <property name="hp" type="int" value="3"/>
   </properties>
  </object>
 </objectgroup>
</map>
)";

// Files by the path the reader asks for.
struct Files {
    // Keys are resolved paths such as "/maps/tiles/terrain.tsx", not the source attribute as the
    // map writes it.
    std::map<std::string, std::string> byPath;
    // Takes every request in order, found or not, so a test can check which paths were wanted and
    // how often.
    std::vector<std::string> asked;
    // The returned function captures this, so the Files object must outlive it and stay where it
    // is.
    TMXReader::SourceLoader loader() {
        return [this](const std::string& path, std::string& text, std::string& found) {
            asked.push_back(path);
            auto it = byPath.find(path);
            // A miss returns false and leaves text and found untouched.
            if (it == byPath.end())
                return false;
            text = it->second;
            found = path;
            return true;
        };
    }
};

// Warnings in the report do not clear ok, since a map can parse with some of its parts left empty.
// When ok is false, error holds the reason.
struct Parsed {
    bool ok = false;
    TMXMapInfo map;
    TMXReadReport report;
    std::string error;
};

// Relative sources resolve against "/maps", so "tiles/terrain.tsx" is asked for as
// "/maps/tiles/terrain.tsx". Files comes in by reference so that the caller can read asked
// afterwards.
Parsed parse(const std::string& xml, Files& files) {
    Parsed p;
    p.ok = TMXReader::parse(xml, "/maps", files.loader(), p.map, p.report, p.error);
    return p;
}

TEST(TMXReader, ReadsTheDocumentedExample) {
    Files files;
    files.byPath["/maps/tiles/terrain.tsx"] = terrainTsx();
    Parsed p = parse(kExampleTmx, files);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.report.warnings.empty());
    EXPECT_TRUE(p.report.unreadableFiles.empty());
    const TMXMapInfo& map = p.map;
    EXPECT_EQ(map.orientation, "orthogonal");
    EXPECT_EQ(map.mapSize, Size(4, 3));
    EXPECT_EQ(map.tileSize, Size(16, 16));
    EXPECT_EQ(map.getPixelSize(), Size(64, 48));
    EXPECT_EQ(map.properties["music"].asString(), "level1.ogg");

    // Tilesets in ascending firstgid, the external one read from beside the map.
    ASSERT_EQ(map.tilesets.size(), 2u);
    // The file lists props (firstgid 17) before terrain (firstgid 1), so finding terrain at index
    // 0 proves the sorting.
    const TMXTilesetInfo& terrain = map.tilesets[0];
    EXPECT_EQ(terrain.name, "terrain");
    EXPECT_EQ(terrain.firstGid, 1u);
    // The picture's path is relative to the tileset file, hence the "tiles" directory; the
    // embedded tileset's picture resolves against the map's own directory.
    EXPECT_EQ(terrain.image.path, "/maps/tiles/terrain.png");
    // With four columns of 16 pixels, local id 8 is in row 8 / 4 = 2 and column 8 % 4 = 0, which
    // gives the origin (0, 2 * 16).
    EXPECT_EQ(terrain.getRectForLocalId(8).origin, Vec2(0, 32));
    EXPECT_EQ(map.tilesets[1].name, "props");
    EXPECT_EQ(map.tilesets[1].image.path, "/maps/props.png");
    // The top bit is the horizontal flip flag; the lookup ignores it and finds the owner of gid 9.
    // Comparing addresses works because the result points into map.tilesets.
    EXPECT_EQ(map.getTilesetForGid(0x80000009u), &terrain);
    // Props has four tiles from 17 on, so it owns 17 to 20. Gid 21 is past its end, and 0 stands
    // for an empty cell.
    EXPECT_EQ(map.getTilesetForGid(18), &map.tilesets[1]);
    EXPECT_EQ(map.getTilesetForGid(21), nullptr);
    EXPECT_EQ(map.getTilesetForGid(0), nullptr);

    // Terrain's local tile 5 is gid 6.
    const PlistValue& water = map.getPropertiesForGid(6 | TILE_FLIPPED_VERTICALLY);
    EXPECT_EQ(water.get("walkable").type(), PlistValue::Type::boolean);
    EXPECT_FALSE(water["walkable"].asBool(true));
    EXPECT_DOUBLE_EQ(water["speed"].asReal(), 0.5);
    EXPECT_TRUE(map.getPropertiesForGid(5).isNone());

    ASSERT_EQ(map.layers.size(), 2u);
    EXPECT_EQ(map.layers[0].name, "ground");
    // The CSV value 2147483657 is 0x80000000 + 9; getGidAt returns it with the flag bit still set.
    EXPECT_EQ(map.layers[0].getGidAt(3, 2), 0x80000009u);
    EXPECT_EQ(map.layers[0].getGidAt(0, 0), 1u);
    // Column 4 is outside the layer. Indexing without a range check would run on into the next row
    // and give its first gid, 5.
    EXPECT_EQ(map.layers[0].getGidAt(4, 0), 0u);
    // Index 5 is row 1, column 1. Index 11 is row 2, column 3, where 0x40000012 is gid 18 with the
    // vertical flip flag.
    EXPECT_EQ(map.layers[1].tiles, (std::vector<uint32_t>{0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0x40000012}));
    EXPECT_FLOAT_EQ(map.layers[1].opacity, 0.8f);

    ASSERT_EQ(map.objectGroups.size(), 1u);
    const TMXObjectGroup& entities = map.objectGroups[0];
    const TMXObject* spawn = entities.getObject("spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->shape, TMXObject::Shape::POINT);
    EXPECT_EQ(spawn->type, "Spawn");
    // The map is 48 high, so a y of 40 from the top becomes 48 - 40 = 8 from the bottom.
    EXPECT_EQ(spawn->position, Vec2(8, 8));
    const TMXObject* crate = entities.getObject("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->shape, TMXObject::Shape::TILE);
    EXPECT_EQ(crate->gid, 19u);
    // A tile object's (x, y) is its bottom-left corner: here the map's bottom edge.
    EXPECT_EQ(crate->getBounds(), Rect(32, 0, 32, 32));
    EXPECT_EQ(crate->properties["hp"].type(), PlistValue::Type::integer);
    EXPECT_EQ(crate->properties["hp"].asInt(), 3);
    EXPECT_EQ(entities.getObject("nobody"), nullptr);
}

TEST(TMXReader, ReadsPropertyTypesShapesGroupsAndPictureCollections) {
    Files files;
    Parsed p = parse(R"(<map width="2" height="2" tilewidth="10" tileheight="10">
 <properties>
  <property name="count" type="int" value="7"/>
  <property name="ratio" type="float" value="2.5"/>
  <property name="on" type="bool" value="true"/>
  <property name="tint" type="color" value="#ff00ff00"/>
  <property name="note">two
lines</property>
  <property name="spot" type="class" propertytype="Spot"><properties><property name="x" type="int" value="4"/></properties></property>
  <property name="odd" type="int" value="seven"/>
 </properties>
 <tileset firstgid="1" name="pictures" tilewidth="20" tileheight="30">
  <tile id="0"><image source="../art/tree.png" width="20" height="30"/></tile>
  <tile id="3"><image source="rock.png" width="10" height="10"/></tile>
 </tileset>
 <group name="outer" offsetx="5" offsety="7" opacity="0.5">
  <group name="inner" offsetx="1" offsety="1" visible="0">
   <layer name="deep"><data encoding="csv">1,0,0,4</data></layer>
  </group>
  <objectgroup name="shapes" offsetx="2">
   <object id="3" name="box" x="10" y="5" width="4" height="6" rotation="45"/>
   <object id="4" name="oval" x="1" y="2" width="3" height="3"><ellipse/></object>
   <object id="5" name="path" x="10" y="10"><polyline points="0,0 5,-5 10,0"/></object>
   <object id="6" name="area" x="0" y="20"><polygon points="0,0 4,0 4,-4"/></object>
   <object id="7" name="label" x="0" y="0"><text>Hello</text></object>
  </objectgroup>
 </group>
</map>)",
                     files);
    ASSERT_TRUE(p.ok) << p.error;
    const PlistValue& props = p.map.properties;
    EXPECT_EQ(props["count"].type(), PlistValue::Type::integer);
    EXPECT_EQ(props["count"].asInt(), 7);
    EXPECT_EQ(props["ratio"].type(), PlistValue::Type::real);
    EXPECT_EQ(props["on"].type(), PlistValue::Type::boolean);
    EXPECT_TRUE(props["on"].asBool());
    // A colour stays the string that the file holds.
    EXPECT_EQ(props["tint"].asString(), "#ff00ff00");
    // Without a value attribute the element's text is the value, line break included.
    EXPECT_EQ(props["note"].asString(), "two\nlines");
    // A class property nests: its own properties are reached through a second key.
    EXPECT_EQ(props["spot"]["x"].asInt(), 4);
    // "seven" is no int, so the text is kept as a string instead of being dropped or read as 0.
    EXPECT_EQ(props["odd"].asString(), "seven");

    const TMXTilesetInfo& pictures = p.map.tilesets[0];
    // Pictures are keyed by local id, and the ".." is folded away: "/maps" plus "../art/tree.png"
    // gives "/art/tree.png".
    EXPECT_EQ(pictures.tileImages.at(0).path, "/art/tree.png");
    // Gid 4 is local id 3, which has a picture. Gid 2 is local id 1, which falls in the gap
    // between the two pictures and so belongs to no tileset.
    EXPECT_EQ(p.map.getTilesetForGid(4), &pictures);
    EXPECT_EQ(p.map.getTilesetForGid(2), nullptr);

    ASSERT_EQ(p.map.layers.size(), 1u);
    const TMXLayerInfo& deep = p.map.layers[0];
    // The layer states no width or height, so it takes the map's 2 x 2.
    EXPECT_EQ(deep.layerSize, Size(2, 2));
    // The offsets of the enclosing groups add up to (5 + 1, 7 + 1). Unlike an object's position, a
    // layer's offset keeps y pointing down.
    EXPECT_EQ(deep.offset, Vec2(6, 8));
    EXPECT_FLOAT_EQ(deep.opacity, 0.5f);
    // The layer itself sets no visibility; it is hidden because the inner group is.
    EXPECT_FALSE(deep.visible);

    const TMXObjectGroup& shapes = p.map.objectGroups.at(0);
    // The outer group's (5, 7) plus this group's own (2, 0).
    EXPECT_EQ(shapes.offset, Vec2(7, 7));
    EXPECT_FLOAT_EQ(shapes.opacity, 0.5f);
    const TMXObject* box = shapes.getObject("box");
    EXPECT_EQ(box->shape, TMXObject::Shape::RECTANGLE);
    // The map is 20 high: (10, 5) down is (17, 8) up with the offsets.
    EXPECT_EQ(box->position, Vec2(17, 8));
    // The position is the top-left corner, so the bottom lies at 8 - 6 = 2. The rotation of 45
    // does not widen the bounds.
    EXPECT_EQ(box->getBounds(), Rect(17, 2, 4, 6));
    EXPECT_FLOAT_EQ(box->rotation, 45);
    EXPECT_EQ(shapes.getObject("oval")->shape, TMXObject::Shape::ELLIPSE);
    const TMXObject* path = shapes.getObject("path");
    EXPECT_EQ(path->shape, TMXObject::Shape::POLYLINE);
    // Points stay relative to the object, with y turned to point up: (5, -5) becomes (5, 5).
    EXPECT_EQ(path->points, (std::vector<Vec2>{{0, 0}, {5, 5}, {10, 0}}));
    // The object sits at (10 + 7, 20 - 10 - 7) = (17, 3), and its points reach 10 right and 5 up
    // from there.
    EXPECT_EQ(path->getBounds(), Rect(17, 3, 10, 5));
    EXPECT_EQ(shapes.getObject("area")->points.size(), 3u);
    EXPECT_EQ(shapes.getObject("label")->text, "Hello");
}

TEST(TMXReader, ProblemsInsideAMapLeaveThatPartEmpty) {
    struct Case {
        const char* label;
        // Placed between the layer's opening and closing tags; an empty string makes a layer
        // without a data element.
        std::string layerData;
        std::string warning;
    };
    // A 2 x 2 layer needs four gids: three CSV values are too few, five tile elements too many,
    // and a missing data element counts as no tiles.
    const Case cases[] = {
        {"wrong base64", R"(<data encoding="base64" compression="zlib">eNpj*YMAE</data>)",
         "layer walls: wrong base64 in tile data; it is left empty"},
        {"short csv", R"(<data encoding="csv">1,2,3</data>)",
         "layer walls: too few tiles in CSV data; it is left empty"},
        {"too many tile elements", R"(<data><tile/><tile/><tile/><tile/><tile/></data>)",
         "layer walls: too many tiles in tile data; it is left empty"},
        {"no data", "", "layer walls: too few tiles in tile data; it is left empty"},
    };
    for (const Case& c : cases) {
        Files files;
        Parsed p = parse(R"(<map width="2" height="2" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2"><image source="t.png"/></tileset>
 <layer name="walls">)" + c.layerData +
                             R"(</layer>
 <layer name="floor"><data encoding="csv">1,1,1,1</data></layer>
</map>)",
                         files);
        ASSERT_TRUE(p.ok) << c.label;
        // Exactly one warning also shows that the floor layer, which comes after the broken one,
        // is read without complaint.
        ASSERT_EQ(p.report.warnings.size(), 1u) << c.label;
        EXPECT_EQ(p.report.warnings[0], c.warning) << c.label;
        // The broken layer keeps its place in the list, so the indexes of later layers do not
        // shift.
        ASSERT_EQ(p.map.layers.size(), 2u) << c.label;
        EXPECT_TRUE(p.map.layers[0].tiles.empty()) << c.label;
        // The cell lies inside the layer's size but no tiles are stored, so the lookup has to
        // check the tiles too and give 0.
        EXPECT_EQ(p.map.layers[0].getGidAt(0, 0), 0u) << c.label;
        EXPECT_EQ(p.map.layers[1].getGidAt(1, 1), 1u) << c.label;
    }
}

TEST(TMXReader, AnUnreadableTilesetIsReportedAndItsTilesBelongToNoOther) {
    // In the first round the tileset file is missing; in the second it is found, but its XML stops
    // in the middle of a tag.
    for (bool present : {false, true}) {
        Files files;
        if (present)
            files.byPath["/maps/walls.tsx"] = "<tileset name='walls'><image source='w.png'";
        Parsed p = parse(R"(<map width="1" height="1" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="floor" tilewidth="8" tileheight="8" tilecount="4" columns="2"><image source="f.png"/></tileset>
 <tileset firstgid="5" source="walls.tsx"/>
 <layer name="l"><data encoding="csv">6</data></layer>
</map>)",
                         files);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(files.asked, std::vector<std::string>{"/maps/walls.tsx"});
        // The report names the file as the map writes it, whereas the loader was asked for the
        // resolved path.
        EXPECT_EQ(p.report.unreadableFiles, std::vector<std::string>{"walls.tsx"});
        // Text that was found but cannot be parsed adds a warning; a missing file is listed as
        // unreadable without one.
        EXPECT_EQ(p.report.warnings.size(), present ? 1u : 0u);
        // The unreadable tileset still has an entry in the list. Gid 6, from its range, finds no
        // tileset, while gid 2 still finds floor.
        EXPECT_EQ(p.map.tilesets.size(), 2u);
        EXPECT_EQ(p.map.getTilesetForGid(6), nullptr);
        EXPECT_EQ(p.map.getTilesetForGid(2), &p.map.tilesets[0]);
    }
}

TEST(TMXReader, AnInfiniteMapReadsAsAFixedMapOverAllItsChunks) {
    Files files;
    // Layer a: a 2 x 2 chunk at (-2, -2), in CSV; layer b, inside a group: one at (0, 0), in base64.
    Parsed p = parse(R"(<map infinite="1" width="30" height="20" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="8" columns="4"><image source="t.png"/></tileset>
 <layer name="a" width="30" height="20"><data encoding="csv">
  <chunk x="-2" y="-2" width="2" height="2">1,2,
3,4</chunk>
 </data></layer>
 <group><layer name="b"><data encoding="base64">
  <chunk x="0" y="0" width="2" height="2">BQAAAAAAAAAAAAAABgAAAA==</chunk>
 </data></layer></group>
 <objectgroup name="o"><object name="origin" x="0" y="0"><point/></object></objectgroup>
</map>)",
                     files);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.report.warnings.empty());
    // The declared 30 x 20 is ignored. Together the chunks cover -2 to 1 in both directions, which
    // makes 4 x 4.
    EXPECT_EQ(p.map.mapSize, Size(4, 4));
    ASSERT_EQ(p.map.layers.size(), 2u);
    EXPECT_EQ(p.map.layers[0].layerSize, Size(4, 4));
    // Chunk positions shift by (2, 2), so layer a starts at the top-left: 1 and 2 go to indexes 0
    // and 1, 3 and 4 to indexes 4 and 5.
    EXPECT_EQ(p.map.layers[0].tiles, (std::vector<uint32_t>{1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The chunk at (0, 0) starts in cell (2, 2), index 2 * 4 + 2 = 10. Its bytes are the
    // little-endian numbers 5, 0, 0, 6, so the 6 ends up at index 15.
    EXPECT_EQ(p.map.layers[1].tiles, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 6}));
    // The file's origin is tile (2, 2) of the fixed map: 16 right and 16 down from its top-left.
    EXPECT_EQ(p.map.objectGroups.at(0).getObject("origin")->position, Vec2(16, 16));
}

// Each chunk position fits in 32 bits, but the distance between the two, 4000000000, does not fit
// in a signed int, so the extent has to be worked out in a wider type. The map still parses, with
// size 0 x 0 and a single warning.
TEST(TMXReader, AnInfiniteMapSpreadTooWideIsLeftEmpty) {
    Files files;
    Parsed p = parse(R"(<map infinite="1" tilewidth="8" tileheight="8">
 <layer name="a"><data encoding="csv">
  <chunk x="-2000000000" y="0" width="1" height="1">1</chunk>
  <chunk x="2000000000" y="0" width="1" height="1">1</chunk>
 </data></layer>
</map>)",
                     files);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(
        p.report.warnings,
        std::vector<std::string>{"the chunks of this infinite map cover too large an area; its layers are left empty"});
    EXPECT_TRUE(p.map.layers.at(0).tiles.empty());
    EXPECT_EQ(p.map.mapSize, Size(0, 0));
}

// Sizes are checked against the layer limit before they are used: a chunk with no width and a
// huge height is skipped at once, and a layer of huge sides is left empty at 0 x 0.
TEST(TMXReader, ChunkAndLayerSizesAreCheckedBeforeUse) {
    Files files;
    Parsed chunks = parse(R"(<map infinite="1" tilewidth="8" tileheight="8">
 <layer name="a"><data encoding="csv">
  <chunk x="0" y="0" width="0" height="2000000000"></chunk>
  <chunk x="0" y="0" width="2" height="1">7,8</chunk>
 </data></layer>
</map>)",
                          files);
    ASSERT_TRUE(chunks.ok);
    EXPECT_TRUE(chunks.report.warnings.empty());
    // The chunk without width does not stretch the area, which leaves a map of 2 x 1.
    EXPECT_EQ(chunks.map.layers.at(0).tiles, (std::vector<uint32_t>{7, 8}));

    // In 32-bit arithmetic 2147483647 * 2147483647 wraps round to 1, which would agree with the
    // single CSV value. The second pair multiplies without overflow and must be refused for its
    // size alone.
    for (const char* sides : {R"(width="2147483647" height="2147483647")", R"(width="2147483647" height="1")"}) {
        Parsed p = parse(std::string(R"(<map width="2" height="2" tilewidth="8" tileheight="8"><layer name="huge" )") +
                             sides + R"(><data encoding="csv">1</data></layer></map>)",
                         files);
        ASSERT_TRUE(p.ok) << sides;
        EXPECT_EQ(p.report.warnings, std::vector<std::string>{"layer huge is too large; it is left empty"}) << sides;
        const TMXLayerInfo& layer = p.map.layers.at(0);
        EXPECT_EQ(layer.layerSize, Size(0, 0)) << sides;
        EXPECT_TRUE(layer.tiles.empty()) << sides;
    }

    // The size is stored as floats, so the getters clamp it: 3e9 becomes the largest int and -5
    // becomes 0. A plain cast of 3e9 to int would be undefined behaviour.
    TMXLayerInfo odd;
    odd.layerSize = Size(3e9f, -5);
    EXPECT_EQ(odd.getWidth(), 2147483647);
    EXPECT_EQ(odd.getHeight(), 0);
    EXPECT_EQ(odd.getGidAt(5, 0), 0u);
}

TEST(TMXReader, TextThatIsNoMapFails) {
    const std::string full = kExampleTmx;
    // Nothing at all, a wrong root element, text that is no XML, and a real map cut off halfway.
    const std::string texts[] = {"", "<tileset/>", "not xml at all", full.substr(0, full.size() / 2)};
    for (const std::string& text : texts) {
        Files files;
        Parsed p = parse(text, files);
        EXPECT_FALSE(p.ok) << text;
        EXPECT_FALSE(p.error.empty());
        // This matters for the halved map: a failed parse hands back no layers.
        EXPECT_TRUE(p.map.layers.empty());
    }
}

TEST(TMXReader, OddSizesAndNestingStayBounded) {
    Files files;
    std::string nested;
    // A hundred levels exceed the reader's nesting limit, so the layer in the innermost group is
    // dropped along with the groups around it.
    for (int i = 0; i < 100; ++i)
        nested += "<group>";
    nested += R"(<layer name="lost"><data encoding="csv">0</data></layer>)";
    for (int i = 0; i < 100; ++i)
        nested += "</group>";
    Parsed p = parse(R"(<map width="5000" height="5000" tilewidth="nan" tileheight="-3" orientation="isometric">
 <layer name="huge"><data encoding="csv">1</data></layer>)" +
                         nested + "</map>",
                     files);
    ASSERT_TRUE(p.ok);
    // A side that is not a number and a negative one both become 0.
    EXPECT_EQ(p.map.tileSize, Size(0, 0));
    EXPECT_TRUE(p.map.layers.at(0).tiles.empty());
    // The lists are compared whole, so order and count matter: one line for the orientation, one
    // for the layer, which takes the map's 5000 x 5000 = 25000000 cells, and one for the nesting
    // however many groups are left out.
    const std::vector<std::string> expected = {"orientation \"isometric\" is laid out as orthogonal",
                                               "layer huge is too large; it is left empty",
                                               "groups nest too deep; the inner ones are left out"};
    EXPECT_EQ(p.report.warnings, expected);
}

}  // namespace
