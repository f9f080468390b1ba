// Runs every scenario of this folder through the host program and checks the lines it must print.
//
// A scenario is a script for `tulagala --headless --script`. Its comment lines "#= LINE" give lines
// the output must contain, in that order (others may come between); "#! TEXT" gives a text no
// output line may contain.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Runs with a data folder of its own, so the settings store never touches the user's.
std::vector<std::string> runScenario(const fs::path& script, int& exitCode) {
    const testsupport::TempDir dataDir;
    const std::string command = std::string("'") + TULA_HOST_BINARY + "' --headless --script '" + script.string() +
                                "' --data-dir '" + dataDir.path() + "' 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        exitCode = -1;
        return lines;
    }
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lines;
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

TEST(ShellScenarios, EachScenarioPrintsItsLinesInOrder) {
    const std::vector<fs::path> scripts = scenarios();
    ASSERT_FALSE(scripts.empty());
    for (const fs::path& script : scripts) {
        int exitCode = -1;
        const std::vector<std::string> out = runScenario(script, exitCode);
        EXPECT_EQ(exitCode, 0) << script.filename();
        const Expectations expected = readExpectations(script);
        size_t next = 0;
        for (const std::string& line : out) {
            if (next < expected.inOrder.size() && line == expected.inOrder[next])
                ++next;
            for (const std::string& text : expected.never) {
                EXPECT_EQ(line.find(text), std::string::npos) << script.filename() << ": " << line;
            }
        }
        EXPECT_EQ(next, expected.inOrder.size())
            << script.filename() << ": missing or out of order: "
            << (next < expected.inOrder.size() ? expected.inOrder[next] : std::string());
    }
}

}  // namespace
