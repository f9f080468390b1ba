/*
 * Runs the game without a window, either through a scenario script or freely until a signal or the
 * game's own exit ends it. Whether a script was named decides between the two. The script path
 * gets its stage from a maker function, so the same code serves any stage that can be made from a
 * data folder. On both paths stop signals and trace output are set up before the game exists, and
 * the statistics are reported while its objects are still alive.
 */
#include "host/HeadlessMode.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "host/DataDir.h"
#include "host/FramePacer.h"
#include "host/FrameStats.h"
#include "host/GameSession.h"
#include "host/ScenarioRunner.h"
#include "host/ScenarioStage.h"
#include "host/Script.h"
#include "host/ScriptDialogue.h"
#include "host/SessionSetup.h"
#include "host/StopSignals.h"
#include "host/TraceOutput.h"

namespace host {

namespace {

// The shell's convention for a run ended by a signal.
int exitCodeForSignal(int signal) { return 128 + signal; }

// The script's name in messages.
std::string scriptName(const HostOptions& options) {
    return options.script == kScriptFromStdin ? "standard input" : options.script;
}

}  // namespace

int runScript(const HostOptions& options, const StageMaker& makeStage) {
    const bool dialogue = options.script == kScriptFromStdin;
    // Commands from standard input are not loaded ahead; runDialogue reads them from std::cin once
    // the stage is up.
    Script script = dialogue ? Script{} : loadScript(options.script);
    if (!script.ok()) {
        const ScriptError& e = script.errors.front();
        if (e.line == 0) {
            std::fprintf(stderr, "tulagala: %s\n", e.message.c_str());
            return 1;
        }
        std::fprintf(stderr, "tulagala: %s, line %d: %s\n", options.script.c_str(), e.line, e.message.c_str());
        return 2;
    }
    // Caught before the temporary folder exists, so a stop always removes it.
    StopSignals signals;
    // Stays unset when the options name a data folder. Declared outside the block below, it
    // outlives the stage, so the game is gone before its folder is.
    std::optional<TemporaryDir> scratch;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        scratch.emplace();
        dataDir = scratch->path();
        if (dataDir.empty()) {
            // Never fall back on the player's own data folder.
            std::fprintf(stderr, "tulagala: no temporary data folder for the scenario (%s)\n",
                         scratch->error().c_str());
            return 1;
        }
    }
    FrameStats stats;
    int code = 0;
    {
        TraceToStdout trace(true);
        std::unique_ptr<ScenarioStage> stage = makeStage(dataDir);
        ScenarioRunner runner(stage->session(), printLine, stage->makeCapture());
        // Checked by the runner so that a signal or a closed stage can end the script early.
        runner.setStopCheck([&stage] { return StopSignals::received() != 0 || stage->closed(); });
        ScriptError error;
        bool ran = dialogue ? runDialogue(runner, std::cin, printLine, &error) : runner.run(script, &error);
        // A signal that arrives after the script has run to its end does not change the exit code.
        // A run cut short with neither a signal nor an error message also ends with 0.
        if (!ran && StopSignals::received()) {
            int signal = StopSignals::received();
            std::fprintf(stderr, "tulagala: %s, line %d: stopped by %s\n", scriptName(options).c_str(), error.line,
                         StopSignals::nameOf(signal));
            // SIGTERM, number 15, gives 143.
            code = exitCodeForSignal(signal);
        } else if (!error.message.empty()) {
            std::fprintf(stderr, "tulagala: %s, line %d: %s\n", options.script.c_str(), error.line,
                         error.message.c_str());
            code = 2;
        }
        reportStats(options, stats);
    }
    return code;
}

namespace {

// The game on its own at 60 frames a second of wall time, until a signal or the exit dialog's "leave".
int runFree(const HostOptions& options) {
    std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    TraceToStdout trace(options.trace);
    StopSignals signals;
    FrameStats stats;
    {
        GameSession session;
        // Must come before start(), which reads the setup only once.
        configureSession(session, options, dataDir);
        // Nobody can press a close button here, so interstitials close themselves after three
        // seconds of game time.
        session.activity().setAutoclose(3.0);
        session.activity().setRewardReadyAt(3.0);
        session.start();
        FramePacer pacer;
        while (!StopSignals::received() && !session.activity().isQuitRequested()) {
            session.runFrame();
            pacer.wait();
        }
        reportStats(options, stats);
    }
    return 0;
}

}  // namespace

int runHeadless(const HostOptions& options) {
    if (options.script.empty()) {
        return runFree(options);
    }
    // Capturing options by reference is fine, as the maker is called before runScript returns.
    return runScript(options, [&options](const std::string& dataDir) { return makeHeadlessStage(options, dataDir); });
}

}  // namespace host
