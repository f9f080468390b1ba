/*
 * Checks how skeleton nodes share figure data through one cache, and what that does to texture
 * decoding and to traces of missing files. Nodes are made from a real figure, from one whose page
 * picture is missing, and from files that do not exist. Decode counts are compared as differences
 * and traces as exact lists, so the order of the calls within a test matters.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Trace.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::string kPack = std::string(TULA_SOURCE_ASSETS) + "/skeletons/";

class SkeletonDataCacheTest : public testsupport::EngineFixture {
protected:
    // One cache serves all the tests, so the exact counts below need it to hold no figure when a
    // test starts.
    SkeletonDataCache& cache = *SkeletonDataCache::getInstance();

    // The test figure with its atlas's page renamed to a picture that is not there.
    std::string figureWithMissingPage() {
        namespace fs = std::filesystem;
        // copy_file refuses to overwrite, so this helper can run once per folder.
        fs::copy_file(kPack + "skeleton_test.json", folder.file("lost.json"));
        std::string atlas = testsupport::readFile(kPack + "skeleton_test.atlas");
        // 17 is the length of "skeleton_test.png". If the name were not in the atlas, replace
        // would throw instead of leaving the atlas unchanged.
        atlas.replace(atlas.find("skeleton_test.png"), 17, "lost_page.png");
        testsupport::writeFile(folder.file("lost.atlas"), atlas);
        // The path has no extension; callers add ".json" or ".atlas".
        return folder.file("lost");
    }

    testsupport::TempDir folder;
};

}  // namespace

TEST_F(SkeletonDataCacheTest, NodesOfOneFigureShareOneReadingOfItsFiles) {
    const size_t decodes = TextureCache::getInstance()->getDecodeCount();
    SkeletonNode* first = SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
    SkeletonNode* second = SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
    // Comparing addresses shows that it is the same object, not an equal copy.
    EXPECT_EQ(&first->getSkeletonData(), &second->getSkeletonData());
    // Two nodes cost one decode, that of the figure's single page.
    EXPECT_EQ(TextureCache::getInstance()->getDecodeCount(), decodes + 1);
    EXPECT_EQ(cache.getCount(), 1u);
    // Another scale is another figure.
    SkeletonNode* half =
        SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas", 0.5f);
    EXPECT_NE(&half->getSkeletonData(), &first->getSkeletonData());
    // Each node still poses on its own.
    first->setAnimation(0, "daiji", true);
    EXPECT_EQ(second->getCurrent(0), nullptr);
}

TEST_F(SkeletonDataCacheTest, ABrokenFigureTracesItsMissingFilesForEveryNode) {
    TraceCapture trace;
    SkeletonNode::createWithFile("gone.json", "gone.atlas");
    SkeletonNode::createWithFile("gone.json", "gone.atlas");
    // The atlas is traced before the JSON, and the second node repeats both lines because a failed
    // figure is not kept.
    EXPECT_EQ(trace.texts("missing"), (std::vector<std::string>{"gone.atlas", "gone.json", "gone.atlas", "gone.json"}));
    EXPECT_EQ(cache.getCount(), 0u);
}

// Reading ahead traces nothing and remembers no miss, so the figure's use traces as it always did.
TEST_F(SkeletonDataCacheTest, ReadingAheadIsQuietAndLeavesMissesToTheUse) {
    const std::string lost = figureWithMissingPage();
    TraceCapture trace;
    EXPECT_FALSE(cache.preload("gone.json", "gone.atlas", 1));
    // Both files exist here, but a page picture that cannot be found is enough to make reading
    // ahead fail.
    EXPECT_FALSE(cache.preload(lost + ".json", lost + ".atlas", 1));
    EXPECT_TRUE(cache.preload(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas", 1));
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("lost_page.png"), nullptr);

    SkeletonNode::createWithFile(lost + ".json", lost + ".atlas");
    SkeletonNode::createWithFile("gone.json", "gone.atlas");
    EXPECT_EQ(trace.texts("missing"), (std::vector<std::string>{"lost_page.png", "gone.atlas", "gone.json"}));
    // Taken after the other nodes are made, so the comparison below covers only the good figure,
    // whose picture was decoded while reading ahead.
    const size_t decodes = TextureCache::getInstance()->getDecodeCount();
    SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
    EXPECT_EQ(TextureCache::getInstance()->getDecodeCount(), decodes);
}

TEST_F(SkeletonDataCacheTest, KeepOnlyLetsGoOfOtherFiguresButNotOfTheirNodes) {
    SkeletonNode* node = SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
    // The test holds the node itself until the release at the end, so it can still be asked after
    // the cache has let go.
    node->retain();
    cache.keepOnly({"other.json"});
    EXPECT_EQ(cache.getCount(), 0u);
    // The data must outlive its cache entry for as long as a node uses it.
    EXPECT_FALSE(node->getSkeletonData().isEmpty());
    EXPECT_GE(node->getSkeletonData().findSlotIndex("head"), 0);
    node->release();
}

TEST_F(SkeletonDataCacheTest, PagePicturesAreTheOnesTheFigureTakesFromTheTextureCache) {
    const std::vector<std::string> pages = SkeletonDataCache::pagePicturesOf(kPack + "skeleton_test.atlas");
    // Stops the test before pages[0] is read from an empty list.
    ASSERT_EQ(pages.size(), 1u);
    SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(pages[0]), nullptr);
    EXPECT_TRUE(SkeletonDataCache::pagePicturesOf("gone.atlas").empty());
}
