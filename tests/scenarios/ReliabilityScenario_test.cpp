// The program's own side of keeping things safe: closing with a panel open, and a pictures folder
// that is a link.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

const char* const kOpenPhotoPanel =
    "house 29\nwait 2.5\ntap @#1113/~anniu3.png\nwait 1.1\ntap @#1113/~anniu8.png\nwait 0.6\n";

}  // namespace

// The script ends with the menu's photo panel up: leaving it asks for an interstitial and the banner,
// which the host, still connected, answers.
TEST(ReliabilityTest, ClosingWithThePhotoPanelOpenStillReachesTheHost) {
    hosttest::HostRun run = hosttest::runHostScript(kOpenPhotoPanel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> hostLines;
    for (const std::string& line : hosttest::untimed(run.out)) {
        if (line.rfind("host ", 0) == 0) {
            hostLines.push_back(line);
        }
    }
    ASSERT_GE(hostLines.size(), 2u);
    EXPECT_EQ(hostLines[hostLines.size() - 2], "host showChartBoostJNI");
    EXPECT_EQ(hostLines.back(), "host showAdmobJNIBottom");
}

TEST(ReliabilityTest, APicturesFolderThatIsALinkIsNotWrittenThrough) {
    testsupport::TempDir dir;
    const std::string data = dir.file("data");
    const std::string elsewhere = dir.file("elsewhere");
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, data + "/pictures");
    hosttest::HostRun run =
        hosttest::runHostScript(std::string(kOpenPhotoPanel) + "tap @@/#1115/~xiangce_jiepingkuang.png\nwait 0.5\n",
                                "--data-dir '" + data + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_NE(run.err.find("is not a real folder"), std::string::npos) << run.err;
    EXPECT_TRUE(hosttest::containsLine(hosttest::untimed(run.out), "host savePrintScreen"));
}
