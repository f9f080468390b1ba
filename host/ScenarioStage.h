// Where a scenario plays: headless, or in the desktop window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/FrameCapture.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"

namespace host {

class ScenarioStage {
public:
    virtual ~ScenarioStage() = default;
    // The game the scenario drives, set up from the options.
    virtual GameSession& session() = 0;
    // How the scenario's snapshots are drawn.
    virtual std::unique_ptr<FrameCapture> makeCapture() = 0;
    // Asked before each command and each frame: true once the stage is gone (the window closed).
    virtual bool closed() { return false; }
};

// Makes the stage for a scenario whose data folder is dataDir.
using StageMaker = std::function<std::unique_ptr<ScenarioStage>(const std::string& dataDir)>;

// No window: snapshots drawn off screen (EGL surfaceless).
std::unique_ptr<ScenarioStage> makeHeadlessStage(const HostOptions& options, const std::string& dataDir);

}  // namespace host
