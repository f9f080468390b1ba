// The headless host: no window; runs a scenario script, or the game on its own until stopped.
#pragma once

#include "host/HostOptions.h"
#include "host/ScenarioStage.h"

namespace host {

// Returns the process exit code: 0, 2 for a script error, 1 when the script cannot be read.
int runHeadless(const HostOptions& options);
// Runs options.script (a file, or the dialogue on standard input) on the stage makeStage makes;
// the same exit codes.
int runScript(const HostOptions& options, const StageMaker& makeStage);

}  // namespace host
