// The program itself: a script that starts the app, its trace and answers, and its exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "host/DataDir.h"
#include "support/HostRun.h"

namespace {

using hosttest::containsLine;
using hosttest::runHost;
using hosttest::runHostScript;
using hosttest::untimed;

// Feeds scripts to the host program and checks the trace lines, the "> " answers to print
// commands, the exit codes and the snapshot files. Trace lines begin with the game time in
// seconds, which advances in whole frames of 1/60 s, so expected times can be worked out from the
// waits in the script. Answers carry no time, and untimed strips it from the trace where only
// content or order matters. The picture tests decode the written PNG files again and look at
// single pixels.
TEST(HostScenario, StartsTheAppAndTracesAsItHappens) {
    auto run = runHostScript(
        "seed 5\n"
        "start\n"
        "wait 0.5        # 30 frames\n"
        "print house\n"
        "print node @**/no_such_node\n"
        "host cacheRewardDone 1 3\n"
        "frames 3\n"
        "host cbclose\n"
        "print setting level\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    // The next two checks index the first two lines, so the test must stop here if they are
    // missing.
    ASSERT_GE(run.out.size(), 2u);
    EXPECT_EQ(run.out[0], "0.000 host setPointSingle");
    EXPECT_EQ(run.out[1], "0.000 log appdelegate");
    // 0.5 s is 30 frames, and the 3 frames after it add 0.05 s, which puts the next callback at
    // 0.550. The host commands themselves take no game time.
    EXPECT_TRUE(containsLine(run.out, "0.500 callback cacheRewardDone 1 3"));
    EXPECT_TRUE(containsLine(run.out, "0.550 callback cbclose"));
    EXPECT_TRUE(containsLine(run.out, "> node @**/no_such_node none"));
    EXPECT_TRUE(containsLine(run.out, "> setting level none"));
    // Answers come in script order, between the trace lines around them.
    auto lines = untimed(run.out);
    auto reward = std::find(lines.begin(), lines.end(), "callback cacheRewardDone 1 3");
    auto none = std::find(lines.begin(), lines.end(), "> node @**/no_such_node none");
    // A missing answer would be the end iterator and fail here. A missing callback would be the
    // end too and let this pass, but its presence was checked above.
    EXPECT_LT(none, reward);
}

TEST(HostScenario, BadLinesExitWithTwoAndTheirLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Comment lines count towards the line number, as the "# fine" case shows. Some of these
    // errors, such as an unknown command, are in the text itself; a path that matches no node
    // depends on the nodes present when the line runs.
    const Case cases[] = {
        {"start\nwait 1\njump 3\n", "line 3: unknown command \"jump\""},
        {"start\ntap 1\n", "line 2: wrong arguments"},
        {"wait 0.1\nseed 3\n", "line 2: size, seed, setting and house must come before the game starts"},
        {"start\n# fine\ntap @**/nowhere\n", "line 3: no node matches @**/nowhere"},
        {"drag 1 1 @nowhere 1\n", "line 1: no node matches @nowhere"},
    };
    for (const Case& c : cases) {
        auto run = runHostScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " gave: " << run.err;
    }
}

TEST(HostScenario, AScriptErrorStopsBeforeAnythingRuns) {
    // The first two lines are valid, yet they leave no output: the bad third line is found before
    // the first one is carried out.
    auto run = runHostScript("start\nwait 1\nfly\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << run.out.front();
}

TEST(HostScenario, WaitRunsRoundedWholeFrames) {
    // 1.9 s is 114 frames; 0.0083 s rounds to 0 frames, 0.0084 s to 1.
    auto run = runHostScript(
        "start\nwait 1.9\nhost admobclose\nwait 0.0083\nhost admobclose\nwait 0.0084\n"
        "host admobclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> closes;
    for (const std::string& line : run.out) {
        if (line.find("callback admobclose") != std::string::npos) {
            closes.push_back(line);
        }
    }
    // The second close shares the first one's time because 0.0083 s is 0.498 of a frame and rounds
    // to none. 0.0084 s is 0.504 and rounds to one, so the third comes after 115 frames, or 1.917
    // s.
    EXPECT_EQ(closes, (std::vector<std::string>{"1.900 callback admobclose", "1.900 callback admobclose",
                                                "1.917 callback admobclose"}));
}

TEST(HostScenario, BadCommandLineOptionsExitWithTwo) {
    auto run = runHostScript("start\n", "--size 12by3");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--size wants WxH"), std::string::npos) << run.err;
}

TEST(HostScenario, SnapshotsDrawTheFrameOffScreenUntraced) {
    // The process id keeps test processes running at the same time from writing the same file.
    std::string path = "/tmp/tula-host-snapshot-" + std::to_string(getpid()) + ".png";
    auto run = runHostScript("size 320 200\nstart\nframes 2\nsnapshot " + path + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : run.out) {
        // The path would appear in any trace of the snapshot, so its absence shows the command is
        // not traced.
        EXPECT_EQ(line.find(path), std::string::npos) << line;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference held since creation, leaving the RefPtr as the owner that frees the
    // image.
    image->release();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getHeight(), 200);
    // The centre of the 320 by 200 picture; full alpha shows an opaque frame was written.
    EXPECT_EQ(image->getPixel(160, 100).a, 255);
    std::remove(path.c_str());

    // The line is well formed and fails only when the file cannot be written, yet the exit code is
    // 2 as for a bad line.
    auto unwritable = runHostScript("start\nsnapshot /no-such-folder/x.png\n");
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("snapshot /no-such-folder/x.png failed"), std::string::npos) << unwritable.err;
}

TEST(HostScenario, TheTourRunsToItsEndAndLeavesItsSnapshots) {
    host::TemporaryDir dir;
    std::string tour = std::string(TULA_TEST_FIXTURES) + "/../scenarios/tour.txt";
    // The second argument is the folder in which the tour's snapshots are looked for below, so
    // they go away with the temporary folder.
    auto run = runHost("--headless --script '" + tour + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"tour-1-logo.png", "tour-2-title.png", "tour-3-street.png", "tour-4-scrolled.png",
                             "tour-5-story-card.png", "tour-6-back-on-the-street.png", "tour-7-title-view-again.png"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() + "/" + name)) << name;
    }
    // Logo, title view, street after the pan, the mushroom house, back to the street, the title view.
    std::vector<std::string> houses;
    for (const std::string& line : run.out) {
        if (line.rfind("> house ", 0) == 0)
            houses.push_back(line.substr(8));
    }
    EXPECT_EQ(houses, (std::vector<std::string>{"7", "10", "23", "10", "7"}));
    EXPECT_TRUE(containsLine(hosttest::untimed(run.out), "host showMessage")) << "the back key on the street";

    // The title view shows the orange start button; the street shows the castle's hall wall, left of its
    // door, in the peach second skin.
    auto pixel = [&](const char* name, int x, int y) {
        std::ifstream in(dir.path() + "/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
        // return a colour. A picture that fails to decode is recorded here, and an image without
        // height gives a default colour instead of a pixel read.
        EXPECT_TRUE(image->initWithImageData(bytes.data(), bytes.size())) << name;
        // Callers count y from the bottom and the image counts rows from the top: with a height of
        // 768, y 340 is row 427.
        return image->getHeight() > 0 ? image->getPixel(x, image->getHeight() - 1 - y) : engine::Color4B();
    };
    const engine::Color4B start = pixel("tour-2-title.png", 530, 340);
    // Bounds instead of exact values leave room for small differences in drawing while still
    // telling the colours apart.
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 80) << "orange";
    const engine::Color4B castle = pixel("tour-3-street.png", 340, 180);
    EXPECT_GT(castle.r, 220);
    EXPECT_GT(castle.g, 190);
    EXPECT_LT(castle.b, 190) << "peach";
    // Back on the street the loading curtain has gone: sky above the houses.
    const engine::Color4B sky = pixel("tour-6-back-on-the-street.png", 200, 600);
    EXPECT_GT(sky.b, 220);
    EXPECT_LT(sky.r, 200) << "light blue, not the curtain";
}

TEST(HostScenario, AutocloseClosesTheInterstitialThatLongAfterTheGameShowedIt) {
    // The dress-up shows the top banner and the AdMob interstitial 1.8 s after it is built.
    auto run = runHostScript("house 5\nhost autoclose 2\nwait 4\nhost autoclose off\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(containsLine(run.out, "1.800 host showAdmobInterstitialAdJNI"));
    // Shown at 1.8 s plus the 2 s of autoclose gives 3.8 s, which still falls inside the 4 s wait,
    // before autoclose is turned off.
    EXPECT_TRUE(containsLine(run.out, "3.800 callback admobclose"));
    // Waits 6 s, well past the 3.8 s above, so a close that happened by default would show up in
    // the trace.
    auto without = runHostScript("house 5\nwait 6\n");
    EXPECT_FALSE(containsLine(untimed(without.out), "callback admobclose")) << "scripts close nothing by default";
}

}  // namespace
