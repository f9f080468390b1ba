// The shell's own assets are in the pack: its pictures, the house layouts, the two skeletons with
// their animations, and the three particle effects.
#include <gtest/gtest.h>

#include "app/GameReader.h"
#include "app/HouseTable.h"
#include "engine/base/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "state/SpineNode.h"
#include "support/EngineFixture.h"

namespace {

class ShellAssetsTest : public testsupport::EngineFixture {
protected:
    // Records from the construction of the fixture on, so the tests can ask for "missing" lines
    // about files that were not found.
    engine::TraceCapture trace;
};

TEST_F(ShellAssetsTest, ThePicturesTheShellShowsAreInThePack) {
    const char* pictures[] = {"anniu2.png",      "anniu3.png",      "anniu4.png",           "anniu5.png",
                              "anniu6.png",      "anniu7.png",      "anniu8.png",           "anniu9.png",
                              "anniu10.png",     "getfree.png",     "Default.png",          "head.png",
                              "handClick_1.png", "handClick_2.png", "starEffect.png",       "ok_qiesongzi.png",
                              "loading_1.png",   "nvwumianban.png", "nvwumianban_star.png", "shuibowen.png"};
    for (const char* picture : pictures) {
        EXPECT_FALSE(engine::Sprite::create(picture)->getTexture()->isStandIn()) << picture;
    }
    EXPECT_TRUE(trace.texts("missing").empty());
}

TEST_F(ShellAssetsTest, EveryHouseLayoutReads) {
    // Goes through the house table itself, so a house added there is covered without a change
    // here.
    for (const HouseRecord& house : HouseTable::records()) {
        for (const LayoutFile& layout : {house.mainLayout, house.background}) {
            ASSERT_NE(layout.file, nullptr) << house.name;
            // The node is not needed. A layout that cannot be read shows up as a "missing" line,
            // which is checked after the loop.
            GameReader::getNodeFile(layout.file);
        }
    }
    // Comparing with an empty list instead of calling empty() makes a failure print the names that
    // are missing.
    EXPECT_EQ(trace.texts("missing"), std::vector<std::string>());
}

TEST_F(ShellAssetsTest, SkeletonsHaveTheirAnimations) {
    const struct {
        const char* name;
        std::vector<std::string> animations;
    } cases[] = {
        {"loading_1", {"daiji"}},
        {"nvwumianban", {"kaishidonghua1", "kaishidonghua2", "kaishidonghua3", "daiji1", "daiji2", "daiji3"}},
    };
    for (const auto& c : cases) {
        // Skeleton and atlas share one base name, so "loading_1" stands for loading_1.json and
        // loading_1.atlas.
        SpineNode* figure = SpineNode::createWithFile(std::string(c.name) + ".json", std::string(c.name) + ".atlas", 1);
        for (const std::string& animation : c.animations) {
            // The lookup gives null for an unknown name, so a renamed animation fails here with
            // the skeleton and animation printed.
            EXPECT_NE(figure->getSkeletonData().findAnimation(animation), nullptr) << c.name << " " << animation;
        }
    }
    EXPECT_EQ(trace.texts("missing"), std::vector<std::string>());
}

TEST_F(ShellAssetsTest, ParticleEffectsRead) {
    for (const char* file : {"shuibowen.plist", "next.plist", "button.plist"}) {
        // An effect fails either by giving null here or by leaving a "missing" line for the check
        // below.
        EXPECT_NE(engine::ParticleSystem::create(file), nullptr) << file;
    }
    EXPECT_EQ(trace.texts("missing"), std::vector<std::string>());
}

}  // namespace
