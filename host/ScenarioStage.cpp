/*
 * Builds the stage for scenarios played without a window: it owns the game session and makes
 * off-screen captures for its snapshots.
 */
#include "host/ScenarioStage.h"

#include "host/SessionSetup.h"

namespace host {

namespace {

class HeadlessStage : public ScenarioStage {
public:
    // Configured here, so session() hands out a session already set up from the options.
    HeadlessStage(const HostOptions& options, const std::string& dataDir) {
        configureSession(_session, options, dataDir);
    }
    GameSession& session() override { return _session; }
    std::unique_ptr<FrameCapture> makeCapture() override { return makeOffscreenCapture(); }

private:
    GameSession _session;
};

}  // namespace

std::unique_ptr<ScenarioStage> makeHeadlessStage(const HostOptions& options, const std::string& dataDir) {
    return std::make_unique<HeadlessStage>(options, dataDir);
}

}  // namespace host
