// Plays the slicing house through the program: the 3-2-1, a miss, sweeps that cut, the result, the
// interstitial and archery, with the snapshots of the trail and the pieces written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/HostRun.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

// Runs the whole play once and judges it by the printed lines and the written snapshots. The
// counts are mostly lower bounds, since the test cares that a sound or cut happened, not how
// often.
TEST(SlicingScenario, APlayCutsMissesShowsTheResultAndLeadsToArchery) {
    const testsupport::TempDir dir;
    const std::string script =
        (std::filesystem::path(TULA_TEST_FIXTURES).parent_path() / "scenarios" / "slicing_play.txt").string();
    const hosttest::HostRun run = hosttest::runHost("--headless --script '" + script + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = hosttest::untimed(run.out);
    EXPECT_EQ(testsupport::countContaining(lines, "missing "), 0u);
    for (const char* sound : {"time.mp3", "readygo.mp3", "tossfruit.mp3"}) {
        EXPECT_GT(testsupport::countContaining(lines, std::string("effect play ") + sound), 0u) << sound;
    }
    EXPECT_GT(testsupport::countContaining(lines, "effect play cut.mp3"), 0u) << "the swipe while nothing flies misses";
    EXPECT_GE(testsupport::countContaining(lines, "log count::::"), 2u) << "the sweeps cut";
    // Exactly one praise: the result may be shown once only.
    EXPECT_EQ(testsupport::countContaining(lines, "effect play praise2.mp3"), 1u);
    EXPECT_TRUE(hosttest::containsLine(lines, "host showChartBoostJNI"));
    EXPECT_TRUE(hosttest::containsLine(run.out, "> house 22"));
    // file_size throws when the file does not exist, so a snapshot that was never written fails
    // the test too. The 1000 bytes only rule out an empty or stunted file; the picture itself is
    // not examined.
    for (const char* picture : {"slicing-trail.png", "slicing-pieces0.png", "slicing-result.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.path() + "/" + picture), 1000u) << picture;
    }
}

}  // namespace
