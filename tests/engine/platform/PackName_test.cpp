#include "engine/platform/PackName.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

TEST(PackName, AllowsPlainNamesAndSubFoldersOnly) {
    // Two dots inside a longer name are fine; what counts is a whole path part equal to "..". A
    // drive prefix is allowed, as it does not begin with a slash.
    for (const char* good : {"pic.png", "sub/pic.png", "a.b/c..d.png", "C:/exports/strip.png"})
        EXPECT_TRUE(isPackRelativeName(good)) << good;
    // The strings are built explicitly because the last one holds a zero byte: the length of 3
    // keeps it, where a plain literal would end after "a".
    for (const std::string& bad :
         {std::string(), std::string("/etc/passwd"), std::string(".."), std::string("../x"), std::string("a/../b"),
          std::string("a/.."), std::string("a\\b"), std::string("a\0b", 3)})
        EXPECT_FALSE(isPackRelativeName(bad)) << bad;
}

// A pack in a temporary folder, with a real picture planted wherever a bad name would lead out of
// the asset folders. Each kind of pack file is written naming a picture, then loaded.
class PackNamesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        png = testsupport::readFile(TULA_TEST_FIXTURES "/pack/images/strip.png");
        // With empty planted files a bad name would fail merely for not being a picture, and the
        // tests would prove nothing.
        ASSERT_FALSE(png.empty());
        root = temp.file("pack");
        for (const char* folder : {"layouts/sub", "images", "skeletons/sub", "particles/sub", "maps/sub"})
            fs::create_directories(temp.file("pack/") + folder);
        fs::create_directories(temp.file("outside"));
        // Examples of where bad names lead: from pack/images, ../../outside.png is outside.png in
        // the temporary folder. On POSIX a backslash is an ordinary character, so a\..\b is one
        // file name inside images, and only the name rule keeps it from opening.
        for (const std::string& path : {temp.file("outside/secret.png"), temp.file("outside.png"), temp.file("x.png"),
                                        root + "/x.png", root + "/images/a\\..\\b", root + "/images/good.png"})
            testsupport::writeFile(path, png);
        // A picture in a sub-folder beside each kind of file that may name it so.
        for (const char* folder : {"layouts", "skeletons", "particles", "maps"})
            testsupport::writeFile(root + "/" + folder + "/sub/pic.png", png);
        FileUtils::getInstance().setAssetRoot(root);
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        // The temporary folder goes away with the fixture object, after this method, so the shared
        // root must no longer point into it.
        FileUtils::getInstance().setAssetRoot(FileUtils::defaultAssetRoot());
        EngineFixture::TearDown();
    }

    void write(const std::string& name, const std::string& text) { testsupport::writeFile(root + "/" + name, text); }

    // Quotes a name for JSON: a\..\b has its backslashes doubled so that the reader gets the very
    // name under test. Only quotes and backslashes are escaped, which is enough for names without
    // control characters.
    static std::string jsonText(const std::string& text) {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + "\"";
    }

    Texture2D* throughLayout(const std::string& picture) {
        write("layouts/probe.csb",
              "{\"kind\": \"node\", \"children\": [{\"kind\": \"sprite\", \"picture\": " + jsonText(picture) + "}]}");
        Node* layout = LayoutReader::createNode("probe.csb");
        return layout->getChildrenCount() == 1 ? static_cast<Sprite*>(layout->getChildren()[0])->getTexture() : nullptr;
    }

    Texture2D* throughAtlas(const std::string& page) {
        // The page name stands alone on the first line, followed by the page size and one region
        // to make the atlas complete.
        write("skeletons/probe.atlas", page + "\nsize: 4,2\nbody\n  bounds: 0,0,2,2\n");
        Atlas* atlas = Atlas::createFromFile("probe.atlas");
        return atlas->getPages().size() == 1 ? atlas->getPages()[0].texture : nullptr;
    }

    // Takes a working effect and swaps only its picture name, so any difference in the result
    // comes from that name. Null means the fixture no longer names strip.png.
    Texture2D* throughParticles(const std::string& texture) {
        std::string plist = testsupport::readFile(TULA_TEST_FIXTURES "/pack/particles/sparkle.plist");
        const std::string named = "<string>strip.png</string>";
        size_t at = plist.find(named);
        if (at == std::string::npos)
            return nullptr;
        // The name goes into the XML as it is, which works as long as it has no '&' or '<'.
        write("particles/probe.plist", plist.replace(at, named.size(), "<string>" + texture + "</string>"));
        return ParticleSystem::create("probe.plist")->getTexture();
    }

    // The map is a single cell holding tile 1, the first of its tileset. The sprite at (0, 0)
    // therefore carries the texture made from the image name under test.
    Texture2D* throughMap(const std::string& image) {
        write("maps/probe.tmx",
              "<map width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">"
              "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"2\" "
              "columns=\"2\"><image source=\"" +
                  image +
                  "\" width=\"4\" height=\"2\"/></tileset>"
                  "<layer name=\"l\"><data encoding=\"csv\">1</data></layer></map>");
        TMXLayer* layer = TMXTiledMap::create("probe.tmx")->getLayer("l");
        Sprite* tile = layer ? layer->getTileAt(Vec2(0, 0)) : nullptr;
        return tile ? tile->getTexture() : nullptr;
    }

    // One way a picture name can reach the engine. load wraps a member function, so the fixture
    // itself is passed as its first argument.
    struct Kind {
        const char* name;
        std::function<Texture2D*(PackNamesTest&, const std::string&)> load;
    };
    static std::vector<Kind> kinds() {
        return {{"layout", &PackNamesTest::throughLayout},
                {"atlas", &PackNamesTest::throughAtlas},
                {"particles", &PackNamesTest::throughParticles},
                {"map", &PackNamesTest::throughMap}};
    }

    testsupport::TempDir temp;
    std::string root, png;
};

TEST_F(PackNamesTest, ANameLeavingThePackIsMissingAndOpensNothing) {
    const std::vector<std::string> badNames = {temp.file("outside/secret.png"), "/etc/passwd", "../../outside.png",
                                               "images/../../x.png", "a\\..\\b"};
    for (const Kind& kind : kinds()) {
        for (const std::string& name : badNames) {
            // Emptied for each pair, because a texture kept from the kind before could answer for
            // this one and leave no trace line.
            TextureCache::getInstance()->removeAllTextures();
            TraceCapture trace;
            Texture2D* texture = kind.load(*this, name);
            ASSERT_NE(texture, nullptr) << kind.name << " " << name;
            EXPECT_TRUE(texture->isStandIn()) << kind.name << " opened " << name;
            // The line quotes the name just as the pack file wrote it, not a path worked out from
            // it.
            EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing " + name}) << kind.name;
        }
    }
}

TEST_F(PackNamesTest, PlainNamesAndSubFoldersStillLoad) {
    for (const Kind& kind : kinds()) {
        // good.png lies in the shared images folder, and sub/pic.png in a folder beside each kind
        // of file, so both ways of finding a picture are tried.
        for (const char* name : {"good.png", "sub/pic.png"}) {
            TraceCapture trace;
            Texture2D* texture = kind.load(*this, name);
            ASSERT_NE(texture, nullptr) << kind.name << " " << name;
            EXPECT_FALSE(texture->isStandIn()) << kind.name << " " << name;
            // The planted picture is 4 wide, which also tells it from the checker.
            EXPECT_EQ(texture->getPixelsWide(), 4) << kind.name << " " << name;
            EXPECT_TRUE(trace.lines().empty()) << kind.name << " " << name;
        }
    }
}

// A layout's loading bar and particle file, and a map's external tileset, are names too.
TEST_F(PackNamesTest, OtherNamesInPackFilesStayInsideToo) {
    // A sound effect is planted outside: if it were opened, the system would have its particles
    // and be active.
    testsupport::writeFile(temp.file("outside.plist"),
                           testsupport::readFile(TULA_TEST_FIXTURES "/pack/particles/sparkle.plist"));
    write("layouts/probe.csb", R"({"kind": "node", "children": [
        {"kind": "loadingBar", "picture": "../../outside.png"},
        {"kind": "particle", "file": "../../outside.plist"}]})");
    TraceCapture trace;
    Node* layout = LayoutReader::createNode("probe.csb");
    ASSERT_EQ(layout->getChildrenCount(), 2u);
    auto* bar = dynamic_cast<LoadingBar*>(layout->getChildren()[0]);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getTexture(), nullptr);
    EXPECT_TRUE(bar->getTexture()->isStandIn());
    auto* effect = dynamic_cast<ParticleSystem*>(layout->getChildren()[1]);
    ASSERT_NE(effect, nullptr);
    // The effect outside allows 200 particles, so zero shows that it was not read.
    EXPECT_EQ(effect->getTotalParticles(), 0);
    EXPECT_FALSE(effect->isActive());
    // The lines come in the order of the children in the layout, the bar before the effect.
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"missing ../../outside.png", "missing ../../outside.plist"}));

    // The tileset outside is valid and its picture is in the pack. Only the refusal of its own
    // name can keep the tile from appearing.
    testsupport::writeFile(temp.file("outside.tsx"), R"(<tileset name="t" tilewidth="2" tileheight="2" tilecount="2"
        columns="2"><image source="good.png" width="4" height="2"/></tileset>)");
    write("maps/probe.tmx", R"(<map width="1" height="1" tilewidth="2" tileheight="2">
        <tileset firstgid="1" source="../../outside.tsx"/><layer name="l"><data encoding="csv">1</data></layer></map>)");
    // Drops the two lines from the layout, so that entry 0 below is the first line of the map
    // load.
    trace.clear();
    TMXTiledMap* map = TMXTiledMap::create("probe.tmx");
    EXPECT_EQ(map->getLayer("l")->getTileAt(Vec2(0, 0)), nullptr) << "the tileset outside was read";
    ASSERT_FALSE(trace.untimed().empty());
    // Only the first line is fixed; the map may report more after it.
    EXPECT_EQ(trace.untimed()[0], "missing ../../outside.tsx");
}

}  // namespace
