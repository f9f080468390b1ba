// The dwarfs' three houses played through by tests/scenarios/airen.txt: dressed, decorated, photographed, rated.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "support/HostRun.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

// The dwarfs' pale peach wall.
bool isWall(const engine::Color4B& c) { return c.r > 245 && c.g > 225 && c.b > 200 && c.b < 225; }

TEST(DwarfsScenario, DressesDecoratesPhotographsAndRatesTheSevenDwarfs) {
    testsupport::TempDir dir;
    const std::string script = std::string(TULA_TEST_FIXTURES) + "/../scenarios/airen.txt";
    const hosttest::HostRun run = hosttest::runHost("--headless --script '" + script + "' --trace", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = hosttest::untimed(run.out);
    for (const std::string& line : lines) {
        if (line.find("missing") != std::string::npos) {
            EXPECT_NE(line.find("host "), std::string::npos) << line;
        }
    }

    // Seven garments and fourteen decorations fitted; the end of each house.
    EXPECT_EQ(testsupport::plays(lines, "tiedongxi.mp3"), 21u);
    EXPECT_EQ(testsupport::plays(lines, "praise1.mp3"), 1u);
    EXPECT_EQ(testsupport::plays(lines, "praise2.mp3"), 1u);
    EXPECT_EQ(testsupport::plays(lines, "camera.mp3"), 1u);
    EXPECT_TRUE(hosttest::containsLine(run.out, "> house 27"));
    EXPECT_TRUE(hosttest::containsLine(run.out, "> house 30"));
    // The result, and its OK button back to the street.
    EXPECT_EQ(testsupport::plays(lines, "win.mp3"), 1u);
    EXPECT_TRUE(hosttest::containsLine(run.out, "> house 10"));

    const auto dressed = hosttest::readPicture(dir.path() + "/airen-dressed.png");
    const auto again = hosttest::readPicture(dir.path() + "/airen-again.png");
    ASSERT_TRUE(dressed && again);
    // Dwarf 4's chest (design 501, 330) wears its coat, not the wall; in the second visit its hat
    // carries the decoration chosen for it (design 485, 417).
    EXPECT_FALSE(isWall(dressed->getPixel(501, 768 - 330)));
    EXPECT_FALSE(isWall(again->getPixel(485, 768 - 417)));
}

}  // namespace
