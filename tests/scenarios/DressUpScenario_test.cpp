// Plays the dressing room from the street's castle to the result and back to the street through
// the host program (tests/scenarios/dressup.txt) and checks what the play shows and asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/HostRun.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

using hosttest::containsLine;

TEST(DressUpScenario, TheCastleLeadsThroughTheDressUpToTheResultAndBackToTheStreet) {
    const testsupport::TempDir work;
    // The script lies in the scenarios folder beside the fixtures folder, hence the step up
    // through parent_path().
    const std::string script =
        (std::filesystem::path(TULA_TEST_FIXTURES).parent_path() / "scenarios" / "dressup.txt").string();
    const hosttest::HostRun run = hosttest::runHost("--headless --trace --script '" + script + "'", work.path());
    // A run that failed would make the checks below fail one by one for the same reason, so the
    // test stops here and shows the program's error output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The times are taken off so that lines can be compared whole or by their beginning.
    const std::vector<std::string> lines = hosttest::untimed(run.out);
    EXPECT_TRUE(containsLine(lines, "> house 5"));
    EXPECT_TRUE(containsLine(lines, "> house 10")) << "the OK button leads back to the street";
    EXPECT_FALSE(containsLine(lines, "house 6"));
    EXPECT_TRUE(testsupport::anyStarting(lines, "effect play jump.mp3"));
    EXPECT_TRUE(testsupport::anyStarting(lines, "effect play liftbutton.mp3"));
    EXPECT_TRUE(testsupport::anyStarting(lines, "effect play camera.mp3"));
    EXPECT_TRUE(testsupport::anyStarting(lines, "effect play win.mp3"));
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind("missing ", 0), 0u) << line;
    // The path is matched from the start of the line up to visible=1, so whatever the program
    // prints after that does not matter.
    EXPECT_TRUE(testsupport::anyStarting(lines, "> node @**/~anniu2.png visible=1"))
        << "next comes once both are chosen";
    EXPECT_TRUE(testsupport::anyStarting(lines, "> node @**/cam_airen visible=1"))
        << "the first press brings the camera";
    EXPECT_TRUE(testsupport::anyStarting(lines, "> node @@/#1115 visible=1")) << "the camera opens the photo panel";
    // The pictures are looked for in the temporary folder handed to runHost, so files left by an
    // earlier run cannot satisfy the check.
    for (const char* snapshot : {"dressup-1-lists-in.png", "dressup-3-dressed.png", "dressup-5-result.png"})
        EXPECT_TRUE(std::filesystem::exists(work.file(snapshot))) << snapshot;
}

}  // namespace
