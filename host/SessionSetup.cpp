/*
 * Carries the parsed options into a session before it starts and writes the host's own messages to
 * standard error. The data folder is a separate argument of configureSession, so the caller
 * settles which folder applies before the call. The pictures folder is derived from that same
 * argument, which keeps both in one place.
 */
#include "host/SessionSetup.h"

#include <cstdio>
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
    session.activity().setPicturesDir(picturesDirIn(dataDir));
}

void reportUnwritableDataDir(const HostOptions& options) {
    // A script that names its data folder is still checked, and so is a run without a script.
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

void reportStats(const HostOptions& options, const FrameStats& stats) {
    // Tested before the Director is asked for, so a run without the option prints nothing and
    // leaves it alone.
    if (!options.stats) {
        return;
    }
    auto* director = engine::Director::getInstance();
    std::fprintf(stderr, "%s\n", stats.summary(director->getTotalFrames(), director->getTime()).c_str());
}

}  // namespace host
