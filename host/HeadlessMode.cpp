#include "host/HeadlessMode.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/base/Trace.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "host/DataDir.h"
#include "host/FrameStats.h"
#include "host/GameSession.h"
#include "host/ScenarioRunner.h"
#include "host/Script.h"

namespace host {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) {
    stopRequested = 1;
}

void printLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void configure(GameSession& session, const HostOptions& options, const std::string& dataDir) {
    GameSession::Setup& setup = session.setup();
    setup.size = options.size;
    setup.seed = options.seed;
    setup.house = options.house;
    setup.assetsDir = options.assetsDir;
    setup.dataDir = dataDir;
    session.activity().setPicturesDir((std::filesystem::path(dataDir) / "pictures").string());
}

void reportStats(const HostOptions& options, const FrameStats& stats) {
    if (options.stats) {
        auto* director = engine::Director::getInstance();
        std::fprintf(stderr, "%s\n", stats.summary(director->getTotalFrames(), director->getTime()).c_str());
    }
}

int runScript(const HostOptions& options) {
    Script script = loadScript(options.script);
    if (!script.ok()) {
        const ScriptError& e = script.errors.front();
        if (e.line == 0) {
            std::fprintf(stderr, "tulagala: %s\n", e.message.c_str());
            return 1;
        }
        std::fprintf(stderr, "tulagala: %s, line %d: %s\n", options.script.c_str(), e.line,
                     e.message.c_str());
        return 2;
    }
    std::optional<TemporaryDir> scratch;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        scratch.emplace();
        dataDir = scratch->path();
    }
    FrameStats stats;
    int sink = engine::Trace::addSink(printLine);
    int code = 0;
    {
        GameSession session;
        configure(session, options, dataDir);
        ScenarioRunner runner(session, printLine, makeOffscreenCapture());
        ScriptError error;
        if (!runner.run(script, &error)) {
            std::fprintf(stderr, "tulagala: %s, line %d: %s\n", options.script.c_str(), error.line,
                         error.message.c_str());
            code = 2;
        }
        reportStats(options, stats);
    }
    engine::Trace::removeSink(sink);
    return code;
}

// The game on its own at 60 frames a second of wall time, until a signal or the exit dialog's "leave".
int runFree(const HostOptions& options) {
    std::string dataDir = options.dataDir.empty() ? engine::FileUtils::defaultWritablePath() : options.dataDir;
    int sink = options.trace ? engine::Trace::addSink(printLine) : 0;
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    FrameStats stats;
    {
        GameSession session;
        configure(session, options, dataDir);
        session.activity().setAutoclose(3.0);
        session.activity().setRewardReadyAt(3.0);
        session.start();
        auto next = std::chrono::steady_clock::now();
        while (!stopRequested && !session.activity().isQuitRequested()) {
            session.runFrame();
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        reportStats(options, stats);
    }
    if (sink) {
        engine::Trace::removeSink(sink);
    }
    return 0;
}

}  // namespace

int runHeadless(const HostOptions& options) {
    return options.script.empty() ? runFree(options) : runScript(options);
}

}  // namespace host
