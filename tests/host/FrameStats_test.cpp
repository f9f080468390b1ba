// The --stats line: its statistics from a table of frame costs, and a headless run's line and trace.
#include "host/FrameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

engine::FrameCost frame(double gameTime, double cpuMs, uint32_t draws = 0, bool loading = false) {
    engine::FrameCost cost;
    cost.gameTime = gameTime;
    cost.cpuSeconds = cpuMs / 1000.0;
    cost.loading = loading;
    cost.drawing.drawCalls = draws;
    return cost;
}

host::RunFigures run(unsigned long long frames, double game) {
    host::RunFigures figures;
    figures.frames = frames;
    figures.gameSeconds = game;
    figures.wallSeconds = 1.25;
    figures.peakResidentMegabytes = 87.46;
    return figures;
}

TEST(FrameStats, ReportsMedianP99AndTheWorstFrameWithTheHouseBuildApart) {
    // Frames of 1..200 ms out of order, the 200 ms one at 2.550 s; a house build of 300 ms; one more frame.
    host::FrameStats stats;
    std::vector<int> ms;
    for (int i = 1; i <= 200; ++i)
        ms.push_back(i);
    std::rotate(ms.begin(), ms.begin() + 149, ms.end());
    for (size_t i = 0; i < ms.size(); ++i) {
        stats.addFrame(frame(static_cast<double>(i + 1) / 20.0, ms[i], static_cast<uint32_t>(i % 7)));
        if (i == 20)
            stats.addFrame(frame(1.06, 300.0, 40, true));
    }
    engine::FrameCost textured = frame(11.0, 0.25);
    textured.drawing.textures = 9;
    textured.drawing.uploads = 4;
    stats.addFrame(textured);
    EXPECT_EQ(stats.line(run(202, 11.0)),
              "stats: frames=202 game=11.000 wall=1.250 cpu_ms median=100.000 p99=198.000 worst=200.000 at=2.550 "
              "draws median=3 max=40 textures max=9 uploads=4 rss_mb=87.5 build_ms max=300.000");
}

TEST(FrameStats, SaysZeroForWhatNoFrameHad) {
    host::FrameStats none;
    EXPECT_EQ(none.line(run(0, 0)),
              "stats: frames=0 game=0.000 wall=1.250 cpu_ms median=0.000 p99=0.000 worst=0.000 at=0.000 draws "
              "median=0 max=0 textures max=0 uploads=0 rss_mb=87.5 build_ms max=0.000");
    host::FrameStats play;
    play.addFrame(frame(0.017, 0.5, 12));
    const std::string line = play.line(run(1, 0.017));
    EXPECT_NE(line.find("worst=0.500 at=0.017 draws median=12 max=12"), std::string::npos) << line;
    EXPECT_NE(line.find("build_ms max=0.000"), std::string::npos) << line;
}

// A photo, render textures and a house change: the line counts the draws no window drew and the
// build apart, and the trace stays what it is without --stats.
TEST(FrameStats, AHeadlessRunPrintsOneLineAndKeepsItsTrace) {
    const testsupport::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The album's look, and long enough after it for the street to be built.
    const std::string script = dir.file("album.txt");
    {
        std::ifstream album(std::string(TULA_TEST_FIXTURES) + "/../scenarios/photo_album_look.txt");
        std::ofstream(script) << album.rdbuf() << "\nwait 3\n";
    }
    const std::string args = "--headless --trace --script '" + script + "' --data-dir '" + dir.file("data") + "'";
    const hosttest::HostRun plain = hosttest::runHost(args, dir.path());
    std::filesystem::remove_all(dir.file("data"));
    const hosttest::HostRun counted = hosttest::runHost(args + " --stats", dir.path());
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(counted.exitCode, 0) << counted.err;
    EXPECT_EQ(counted.out, plain.out);
    EXPECT_EQ(plain.err.find("stats:"), std::string::npos);

    const std::regex format(
        "stats: frames=\\d+ game=\\d+\\.\\d{3} wall=\\d+\\.\\d{3} cpu_ms median=\\d+\\.\\d{3} p99=\\d+\\.\\d{3} "
        "worst=\\d+\\.\\d{3} at=\\d+\\.\\d{3} draws median=\\d+ max=(\\d+) textures max=(\\d+) uploads=(\\d+) "
        "rss_mb=\\d+\\.\\d build_ms max=(\\d+\\.\\d{3})");
    const std::regex statsLine("stats:[^\\n]*");
    int count = 0;
    for (auto it = std::sregex_iterator(counted.err.begin(), counted.err.end(), statsLine);
         it != std::sregex_iterator(); ++it) {
        ++count;
        const std::string line = it->str();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, format)) << line;
        EXPECT_GT(std::stoi(match[1]), 0) << line;    // draws
        EXPECT_GT(std::stoi(match[2]), 0) << line;    // textures
        EXPECT_GT(std::stoi(match[3]), 0) << line;    // uploads
        EXPECT_GT(std::stod(match[4]), 0.0) << line;  // the street built at the end
    }
    EXPECT_EQ(count, 1) << counted.err;
}

}  // namespace
