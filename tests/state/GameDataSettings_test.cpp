// The game state's persisted values against a real settings file: first start and later starts.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/platform/UserDefault.h"
#include "state/GameData.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Each test works on a settings file in its own temporary folder. UserDefault and GameData are
// both single shared instances, so a launch is imitated by pointing the first at the file and
// rebuilding the second.
class GameDataSettingsTest : public testsupport::EngineFixture {
protected:
    // Starts the store as a freshly launched app would, over the given settings file content.
    GameData* launchWith(const std::string& fileContent) {
        // Empty content means that no file is written at all, which is how a first start looks.
        if (!fileContent.empty())
            testsupport::writeFile(settingsPath(), fileContent);
        // The path has to be set before the new GameData is made, because GameData takes its
        // values from the store as it comes up.
        engine::UserDefault::getInstance()->setFilePath(settingsPath());
        GameData::destroyInstance();
        return GameData::getInstance();
    }
    std::string settingsPath() const { return dir.file("settings.json"); }
    // The store as the file holds it, read back by a fresh store.
    engine::UserDefault* reread() {
        // Setting the same path again makes the store load the file anew. A value seen through it
        // has therefore reached the disk and is not just held in memory.
        engine::UserDefault::getInstance()->setFilePath(settingsPath());
        return engine::UserDefault::getInstance();
    }
    void TearDown() override {
        // The instance outlives a test unless destroyed, and would carry its money and level into
        // the next one.
        GameData::destroyInstance();
        EngineFixture::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(GameDataSettingsTest, FirstStartGivesThreeHundredCoinsAndMarksTheStart) {
    GameData* data = launchWith("");
    EXPECT_EQ(data->getMoney(), 300);
    EXPECT_EQ(data->level, 0);
    EXPECT_EQ(data->exp, 0);
    EXPECT_EQ(data->getLaunchTimes(), 0);
    EXPECT_EQ(data->getGongjuVector(), std::vector<bool>(25, false));
    engine::UserDefault* file = reread();
    // Despite its name, the key is true once the first start has been dealt with.
    EXPECT_TRUE(file->getBoolForKey("isFirstTimes"));
    EXPECT_EQ(file->getIntegerForKey("money"), 300);
    // Starting alone does not write the level; a missing key simply reads as level 0.
    EXPECT_FALSE(file->hasKey("level"));
}

TEST_F(GameDataSettingsTest, LaterStartsKeepWhatTheFileHolds) {
    // The last case has money but no flag: the stored 7 stays and the gift of 300 is not given.
    // The first shows that a stored 0 counts as a value, not as missing money.
    const struct {
        const char* what;
        const char* file;
        int money;
    } cases[] = {
        {"spent everything", R"({"isFirstTimes": true, "money": 0})", 0},
        {"some coins", R"({"isFirstTimes": true, "money": 42})", 42},
        {"coins before the flag", R"({"money": 7})", 7},
    };
    for (const auto& c : cases) {
        GameData* data = launchWith(c.file);
        EXPECT_EQ(data->getMoney(), c.money) << c.what;
        EXPECT_EQ(reread()->getIntegerForKey("money"), c.money) << c.what;
    }
}

TEST_F(GameDataSettingsTest, LevelToolsAndLaunchesAreReadAndLevelsWritten) {
    GameData* data = launchWith(
        R"({"isFirstTimes": true, "money": 5, "level": 3, "exp": 4, "launchtimes": 9, "gongju2": true, "gongju24": true})");
    EXPECT_EQ(data->level, 3);
    EXPECT_EQ(data->exp, 4);
    EXPECT_EQ(data->getLaunchTimes(), 9);
    // The number in a gongju key is the index in the vector, so gongju24 fills the last of the 25
    // places.
    std::vector<bool> tools(25, false);
    tools[2] = tools[24] = true;
    EXPECT_EQ(data->getGongjuVector(), tools);
    data->level = 4;
    data->exp = 1;
    data->setLevelInfo();
    engine::UserDefault* file = reread();
    EXPECT_EQ(file->getIntegerForKey("level"), 4);
    EXPECT_EQ(file->getIntegerForKey("exp"), 1);
    // Neither loading nor setLevelInfo changes the launch count.
    EXPECT_EQ(file->getIntegerForKey("launchtimes"), 9);
}

TEST_F(GameDataSettingsTest, ACorruptFileStartsAsAFirstStartAndLosesNothing) {
    GameData* data = launchWith("{not json");
    EXPECT_EQ(data->getMoney(), 300);
    // The unreadable content is kept word for word beside the settings file, under the added
    // ending .corrupt.
    EXPECT_EQ(testsupport::readFile(settingsPath() + ".corrupt"), "{not json");
}

// Stored values outside their ranges are corrected with one log line each; an integer beyond 64
// bits signed is dropped alone (one log line), and the rest of the progress stays: no first-start gift.
TEST_F(GameDataSettingsTest, StoredValuesAreKeptInTheirRanges) {
    // Level is held within 0 to 5, and negative exp or money becomes 0. The second case breaks all
    // three and so logs three lines; the third sits on the upper limits of level and money and
    // logs none. In the last, money is 0 and not 300, because the flag survives the dropped
    // number.
    const struct {
        const char* file;
        int level;
        int exp;
        int money;
        size_t logLines;
    } cases[] = {
        {R"({"isFirstTimes": true, "level": -1, "exp": 2, "money": 9})", 0, 2, 9, 1},
        {R"({"isFirstTimes": true, "level": 9, "exp": -4, "money": -5})", 5, 0, 0, 3},
        {R"({"isFirstTimes": true, "level": 5, "exp": 21474837, "money": 2147483647})", 5, 21474837, 2147483647, 0},
        {R"({"isFirstTimes": true, "level": 18446744073709551615, "money": 9})", 0, 0, 9, 1},
        {R"({"isFirstTimes": true, "exp": 3, "money": 18446744073709551611})", 0, 3, 0, 1},
    };
    for (const auto& c : cases) {
        // Made before the launch, since the corrections are logged during loading, and anew for
        // each case so that the counts do not add up.
        engine::TraceCapture trace;
        GameData* data = launchWith(c.file);
        EXPECT_EQ(data->level, c.level) << c.file;
        EXPECT_EQ(data->exp, c.exp) << c.file;
        EXPECT_EQ(data->getMoney(), c.money) << c.file;
        EXPECT_EQ(trace.texts("log").size(), c.logLines) << c.file;
        std::remove((settingsPath() + ".corrupt").c_str());
    }
}

TEST_F(GameDataSettingsTest, RefreshLoadsNothing) {
    launchWith(R"({"isFirstTimes": true, "money": 42, "level": 2})");
    // The refreshed instance starts from zeros, although the file still holds 42 coins and level
    // 2.
    GameData::refreshInstance();
    EXPECT_EQ(GameData::getInstance()->getMoney(), 0);
    EXPECT_EQ(GameData::getInstance()->level, 0);
}

}  // namespace
