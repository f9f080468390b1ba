/*
 * Carries the parsed options into a game session, looks after the data folder before the start,
 * and prints the frame figures. The reset and the write check share one rule: a script that names
 * no data folder is left alone, and another run that names none uses the user's folder. Notices go
 * to standard error, which keeps them out of the trace on standard output.
 */
#include "host/SessionSetup.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "host/DataDir.h"
#include "host/FrameStats.h"
#include "host/GameSession.h"

namespace host {

std::string defaultDataDir() { return engine::FileUtils::defaultWritablePath(); }

std::string picturesDirIn(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "pictures").string(); }

void configureSession(GameSession& session, const HostOptions& options, const std::string& dataDir) {
    GameSession::Setup& setup = session.setup();
    setup.size = options.size;
    setup.seed = options.seed;
    setup.house = options.house;
    setup.assetsDir = options.assetsDir;
    setup.dataDir = dataDir;
    // The pictures folder is built from the dataDir argument, not from options.dataDir, so a
    // caller that passes a temporary folder keeps both inside it.
    session.activity().setPicturesDir(picturesDirIn(dataDir));
}

void reportUnwritableDataDir(const HostOptions& options) {
    if (!options.script.empty() && options.dataDir.empty()) {
        return;
    }
    std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::string problem = dataDirProblem(dir);
    if (!problem.empty()) {
        std::fprintf(stderr,
                     "tulagala: the data folder \"%s\" cannot be written (%s); the player's progress will not be "
                     "kept\n",
                     dir.c_str(), problem.c_str());
    }
}

namespace {

// Local wall-clock time, for names a person reads: "20250314-093005".
std::string wallClockStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The stamp takes 15 characters and a terminator, well within the 32 of the buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool startOverIfAsked(const HostOptions& options) {
    // Without the script test, a scenario run with --reset and no data folder would fall through
    // to the default folder below and set aside the player's own settings.
    if (!options.reset || (!options.script.empty() && options.dataDir.empty())) {
        return true;
    }
    std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    SetAside aside = setSettingsAside(dir, wallClockStamp());
    if (!aside.error.empty()) {
        std::fprintf(stderr, "tulagala: cannot start over: the settings in \"%s\" could not be set aside (%s)\n",
                     dir.c_str(), aside.error.c_str());
        return false;
    }
    // No error and no new name means there was nothing to move, which still counts as success.
    if (aside.movedTo.empty()) {
        std::fprintf(stderr, "tulagala: starting over; there were no settings in \"%s\"\n", dir.c_str());
    } else {
        std::fprintf(stderr, "tulagala: starting over; the old settings are kept as \"%s\"\n", aside.movedTo.c_str());
    }
    return true;
}

void reportStats(const HostOptions& options, const FrameStats& stats) {
    if (!options.stats) {
        return;
    }
    // The totals are read at the moment of the call, so this belongs after the run.
    auto* director = engine::Director::getInstance();
    std::fprintf(stderr, "%s\n", stats.line(director->getTotalFrames(), director->getTime()).c_str());
}

}  // namespace host
