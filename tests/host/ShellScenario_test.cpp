// Scenarios of the shell: the logo's hand-over to the street.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HostRun.h"

namespace {

using hosttest::containsLine;
using hosttest::runHostScript;

// Reads a scenario from the directory beside the fixtures. A file that can't be opened gives an
// empty string here, so a wrong name shows up later as missing trace lines.
std::string scenario(const std::string& name) {
    std::ifstream in(std::string(TULA_TEST_FIXTURES) + "/../scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShellScenario, TheLogoHandsOverToTheStreet) {
    auto run = runHostScript(scenario("logo_to_street.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const char* expected[] = {
        "0.000 house 1",
        "0.000 log ADManager:hideBanner",
        "1.500 log ADManager:hideBanner",
        "1.900 house 7",
        "1.900 music play bgm_jiejingv2.mp3 loop",
        "> house 7",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(containsLine(run.out, line)) << line;
    }
    // The lines that must be absent are looked for without their times, so they are caught
    // whenever they happen.
    const auto lines = hosttest::untimed(run.out);
    EXPECT_FALSE(containsLine(lines, "house 10"));
    EXPECT_FALSE(containsLine(lines, "host showMessage"));
    EXPECT_FALSE(containsLine(lines, "missing Default.png"));
    // By the time of this query the splash is gone, whereas the loop below needs an earlier answer
    // in which it was there.
    EXPECT_TRUE(containsLine(run.out, "> node @#1111/~Default.png none"));
    // The splash showed first, covering the window.
    bool splashShown = false;
    for (const std::string& line : run.out) {
        // Compares only the start of the line, so further fields may follow. The centre 512, 384
        // with size 1024 by 768 spans the window from corner to corner.
        splashShown = splashShown || line.rfind("> node @#1111/~Default.png visible=1 x=512 y=384 w=1024 h=768", 0) == 0;
    }
    EXPECT_TRUE(splashShown);
}

}  // namespace
