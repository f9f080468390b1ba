// The table house played through by tests/scenarios/table.txt: laid, served, rung, dressed, fed, on to the maze.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

bool isWhite(const engine::Color4B& c) { return c.r > 235 && c.g > 235 && c.b > 235; }
// The room's pale peach wall.
bool isWall(const engine::Color4B& c) { return c.r > 245 && c.g > 220 && c.g < 240 && c.b > 190 && c.b < 210; }

TEST(TableScenario, LaysTheTableFeedsTheGuestsAndMovesOnToTheMaze) {
    testsupport::TempDir dir;
    const std::string script = std::string(TULA_TEST_FIXTURES) + "/../scenarios/table.txt";
    const hosttest::HostRun run = hosttest::runHost("--headless --script '" + script + "' --trace", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The steps in order; "effect play" lines end with the sound's id, so they are matched by their start.
    const std::vector<std::string> steps = {
        "effect play tiedongxi.mp3",  "effect play animalring.mp3", "music play bgm_animal3.mp3 loop",
        "effect loop animalwalk.mp3", "effect play animaleat.mp3",  "effect play animaleat.mp3",
        "effect play animaleat.mp3",  "effect play praise1.mp3",
    };
    size_t next = 0;
    int placed = 0;
    for (const std::string& line : hosttest::untimed(run.out)) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        placed += line.rfind("effect play tiedongxi.mp3", 0) == 0 ? 1 : 0;
        if (next < steps.size() && line.rfind(steps[next], 0) == 0)
            ++next;
    }
    EXPECT_EQ(next, steps.size()) << "missing or out of order: " << (next < steps.size() ? steps[next] : "");
    EXPECT_EQ(placed, 11) << "ten pieces laid and the napkin given";
    EXPECT_TRUE(hosttest::containsLine(run.out, "> house 24"));

    const auto laid = hosttest::readPicture(dir.path() + "/table-laid.png");
    const auto fed = hosttest::readPicture(dir.path() + "/table-fed.png");
    ASSERT_TRUE(laid && fed);
    // The rabbit's face (design 185, 600) and its napkin (185, 500): wall before, white and coloured after.
    EXPECT_TRUE(isWall(laid->getPixel(185, 768 - 600)));
    EXPECT_TRUE(isWhite(fed->getPixel(185, 768 - 600)));
    const engine::Color4B napkin = fed->getPixel(185, 768 - 500);
    EXPECT_FALSE(isWhite(napkin) || isWall(napkin));
    // The first plate lies on the table: its white middle at its place (300, 395).
    EXPECT_TRUE(isWhite(laid->getPixel(300, 768 - 395)));
}

}  // namespace
