// Runs each scenario of this folder through the host program and checks the lines it must print.
//
// A scenario is a script for `tulagala --headless --script`. Its comment lines "#= LINE" give lines
// the output must contain, in that order (others may come between); "#! TEXT" gives a text no
// output line may contain. Each runs in a folder of its own, with its data folder inside, so its
// snapshots and settings are removed with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Expectations {
    std::vector<std::string> inOrder;
    std::vector<std::string> never;
};

Expectations readExpectations(const fs::path& script) {
    Expectations expected;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#= ", 0) == 0)
            expected.inOrder.push_back(line.substr(3));
        if (line.rfind("#! ", 0) == 0)
            expected.never.push_back(line.substr(3));
    }
    return expected;
}

std::vector<fs::path> scenarios() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(TULA_TEST_FIXTURES).parent_path() / "scenarios")) {
        if (entry.path().extension() == ".scenario")
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class ScenarioScripts : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScenarioScripts, PrintsItsLinesInOrder) {
    const fs::path& script = GetParam();
    const testsupport::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const hosttest::HostRun run = hosttest::runHost(
        "--headless --script '" + script.string() + "' --data-dir '" + dir.file("data") + "'", dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Expectations expected = readExpectations(script);
    size_t next = 0;
    for (const std::string& line : run.out) {
        if (next < expected.inOrder.size() && line == expected.inOrder[next])
            ++next;
        for (const std::string& text : expected.never) {
            EXPECT_EQ(line.find(text), std::string::npos) << line;
        }
    }
    EXPECT_EQ(next, expected.inOrder.size())
        << "missing or out of order: " << (next < expected.inOrder.size() ? expected.inOrder[next] : std::string());
}

INSTANTIATE_TEST_SUITE_P(EachScript, ScenarioScripts, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

}  // namespace
