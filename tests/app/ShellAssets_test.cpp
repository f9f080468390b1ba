// The shell's own assets are in the pack: house layouts, the two skeletons with their animations,
// and the three particle effects.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "app/GameReader.h"
#include "engine/base/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "mediators/SpineNode.h"
#include "support/EngineFixture.h"

namespace {

// Loads the game's own assets through the real loaders and then reads back the trace lines that
// name missing files. Each test gets a fresh fixture, so its trace holds only what its own loads
// reported. A null result catches an effect or animation that didn't read, and the check for
// missing files at the end catches files that a loader only reported.
class ShellAssetsTest : public testsupport::EngineFixture {
protected:
    // Missing lines other than pictures (the pictures are generated from the manifests).
    std::vector<std::string> missingFiles() const {
        std::vector<std::string> found;
        for (const std::string& name : trace.texts("missing")) {
            // The length test must come first: for a name under four characters, size() - 4 would
            // wrap round and compare would throw. "button.png" is dropped, while "next.plist" and
            // a three-letter name are kept.
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) found.push_back(name);
        }
        return found;
    }
    engine::TraceCapture trace;
};

TEST_F(ShellAssetsTest, EveryHouseLayoutReads) {
    for (int house = 0; house <= 31; ++house) {
        const char* file = nullptr;
        const char* alignment = nullptr;
        int rule = 0;
        // A number without a main layout returns false and is skipped, so gaps in the range don't
        // fail the test.
        if (GameMain::mainLayoutOf(house, &file, &alignment, &rule)) {
            GameReader::getNodeFile(file);
        }
    }
    EXPECT_EQ(missingFiles(), std::vector<std::string>());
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
        SpineNode* figure = SpineNode::createWithFile(std::string(c.name) + ".json", std::string(c.name) + ".atlas", 1);
        for (const std::string& animation : c.animations) {
            // The animation names must match exactly, because they are looked up by string.
            EXPECT_NE(figure->getSkeletonData().findAnimation(animation), nullptr) << c.name << " " << animation;
        }
    }
    EXPECT_EQ(missingFiles(), std::vector<std::string>());
}

TEST_F(ShellAssetsTest, ParticleEffectsRead) {
    for (const char* file : {"shuibowen.plist", "next.plist", "button.plist"}) {
        EXPECT_NE(engine::ParticleSystem::create(file), nullptr) << file;
    }
    EXPECT_EQ(missingFiles(), std::vector<std::string>());
}

}  // namespace
