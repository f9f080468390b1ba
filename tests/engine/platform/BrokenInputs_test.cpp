// Every kind of broken asset gives its stand-in and one trace line, and the settings store keeps
// its values through all of them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/plist/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::readFile;
using testsupport::writeFile;

namespace {
// The text holds zero bytes, so it must be turned into a string with its length, sizeof less the
// closing zero. Read as a C string it would end at the first zero byte.
const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40\x08\x06";

// addImage gives a texture even for a file it cannot read. The flag and the 64 by 64 size together
// tell the checker from a real picture.
bool isCheckerStandIn(const std::string& name) {
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    return texture->isStandIn() && texture->getPixelsWide() == 64 && texture->getPixelsHigh() == 64;
}

// A layout that cannot be used still gives a node: no children, at the design size of 1024 by 768.
bool isEmptyDesignNode(const std::string& name) {
    Node* node = LayoutReader::createNode(name);
    return node->getChildrenCount() == 0 && node->getContentSize() == Size(1024, 768);
}

bool isEmptyDict(const std::string& name) {
    PlistValue value = PropertyList::load(name);
    return value.isDict() && value.size() == 0;
}
}  // namespace

TEST(BrokenInputs, EachGivesItsStandInAndOneLineAndTheSettingsSurvive) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        std::function<bool(const std::string&)> isStandIn;
    };
    const Case cases[] = {
        {"truncated PNG", "cut.png", std::string(kPngStart, sizeof kPngStart - 1), isCheckerStandIn},
        {"not a PNG", "text.png", "just words", isCheckerStandIn},
        {"bad JSON layout", "bad.csb", "{\"children\": [", isEmptyDesignNode},
        {"wrong types in a layout", "types.csb", R"({"children": [{"kind": "sprite", "position": "left"}]})",
         isEmptyDesignNode},
        {"broken plist", "broken.plist", "<plist><dict><key>a</key></plist>", isEmptyDict},
        {"plist of no XML", "noxml.plist", "\x01\x02\x03", isEmptyDict},
    };
    testsupport::TempDir pack;
    FileUtils& files = FileUtils::getInstance();
    std::string savedRoot = files.getAssetRoot();
    files.setAssetRoot(pack.path());
    UserDefault* store = UserDefault::getInstance();
    store->setFilePath(pack.file("settings.json"));
    store->setIntegerForKey("level", 3);
    // The value must be on disk before the file is read back, because those bytes are compared
    // again after all the broken loads.
    ASSERT_TRUE(store->flush());
    std::string settings = readFile(pack.file("settings.json"));

    for (const Case& c : cases) {
        writeFile(pack.file(c.file), c.bytes);
        // Files are added to the pack while FileUtils is already using it, so its remembered
        // entries are dropped after each write and the new file is looked for on disk.
        files.purgeCachedEntries();
        TraceCapture trace;
        EXPECT_TRUE(c.isStandIn(c.file)) << c.what;
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{std::string("missing ") + c.file}) << c.what;
        EXPECT_EQ(store->getIntegerForKey("level"), 3) << c.what;
    }
    // The loads share the folder with the settings file, and its bytes must be just as they were
    // after the flush.
    EXPECT_EQ(readFile(pack.file("settings.json")), settings);

    // A corrupt settings file: the store starts empty, says so once, and the file is kept aside.
    writeFile(pack.file("settings.json"), "{\"level\": 3,");
    // Setting the path again makes the store let go of the level it held. The capture starts only
    // after this call, so the single log line shows that the file is read at the first question,
    // hasKey.
    store->setFilePath(pack.file("settings.json"));
    TraceCapture trace;
    // The cut text does contain "level": 3, but nothing from a file that fails to parse is kept.
    EXPECT_FALSE(store->hasKey("level"));
    EXPECT_EQ(trace.texts("log").size(), 1u);
    EXPECT_EQ(readFile(pack.file("settings.json.corrupt")), "{\"level\": 3,");

    // The store, the texture cache and the pool are shared and outlive this test, so they are
    // emptied while the temporary folder still exists.
    store->forget();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance().clear();
    files.setAssetRoot(savedRoot);
}
