// Plays the street and every house the shell builds and listens for sounds the pack lacks: no
// `missing` line may appear, and each house's music and story-card voice are asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HouseTable.h"
#include "support/HostRun.h"
#include "support/TraceLines.h"

namespace {

using hosttest::containsLine;

// The menu of the house on screen: open it, sound off, sound on, the camera and its panel closed.
const char* const kMenuRound =
    "tap @**/~anniu3.png\nwait 1\ntap @**/~anniu5.png\nwait 1\n"
    "tap @**/~anniu3.png\nwait 1\ntap @**/~anniu6.png\nwait 1\n"
    "tap @**/~anniu3.png\nwait 1\ntap @**/~anniu8.png\nwait 4\n"
    "tap @@/#1115/~guanbi.png\nwait 1\n";

// One visit: the house is built, its story card comes and goes, a tap or two, back to the street.
std::string visit(const std::string& enter, bool withMenu) {
    return enter + "\nwait 13\nprint house\ntap 512 384\nwait 1\n" + (withMenu ? kMenuRound : "") +
           "key back\nwait 7\n";
}
}  // namespace

// From the logo to the street, then into each building's house and back.
TEST(SoundScenarios, TheStreetWalkAsksForNoSoundThePackLacks) {
    const char* const buildings[] = {"castle", "room",        "shuyaowu",  "gongmen",
                                     "animal", "witchcastle", "treehouse", "xiangce"};
    std::string script = "seed 3\nstart\nwait 6\ntap @**/button1_1_start\nwait 5\n";
    for (const char* building : buildings)
        script += visit(std::string("tap @**/") + building + "/[0]", building == buildings[1]);
    script += "print house\n";
    hosttest::HostRun run = hosttest::runHostScript(script, "--trace");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = hosttest::untimed(run.out);
    EXPECT_EQ(testsupport::linesStarting(lines, "missing "), std::vector<std::string>{}) << "missing lines";
    int housesOpened = 0;
    for (const std::string& line : lines)
        housesOpened += line.rfind("> house ", 0) == 0 && line != "> house 10";
    EXPECT_EQ(housesOpened, 8) << testsupport::joined(lines);
    EXPECT_TRUE(containsLine(lines, "music play bgm_jiejingv2.mp3 loop"));
    EXPECT_TRUE(testsupport::anyStarting(lines, "effect play camera.mp3 ")) << testsupport::joined(lines);
}

// Every house of the table started on its own, as `--house N` does.
TEST(SoundScenarios, EveryHouseAsksForNoSoundThePackLacks) {
    int houses = 0;
    for (int house = houseLogo; house <= houseDwarfsAgain; ++house) {
        const HouseRecord* info = HouseTable::find(house);
        if (!info)
            continue;
        ++houses;
        // The menu round is for activity houses: on the street the tap in the middle opens a house.
        const bool hasMenu = house != houseLogo && house != houseStreet && house != houseStreetReturn;
        hosttest::HostRun run = hosttest::runHostScript(visit("house " + std::to_string(house), hasMenu), "--trace");
        ASSERT_EQ(run.exitCode, 0) << "house " << house << ": " << run.err;
        const std::vector<std::string> lines = hosttest::untimed(run.out);
        EXPECT_EQ(testsupport::linesStarting(lines, "missing "), std::vector<std::string>{}) << "house " << house;
        if (info->music && *info->music) {
            EXPECT_TRUE(containsLine(lines, std::string("music play ") + info->music + " loop")) << house;
        }
        if (info->hasStoryCard()) {
            EXPECT_TRUE(testsupport::anyStarting(lines, std::string("effect play ") + info->storyCard.voice + " "))
                << "house " << house << " did not tell its story";
        }
    }
    EXPECT_GT(houses, 15);
}
