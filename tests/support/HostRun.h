// Runs the built `tulagala` program with a script and collects what it printed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "support/TraceLines.h"

namespace hosttest {

struct HostRun {
    int exitCode = -1;
    std::vector<std::string> out;  // standard output, one entry per line
    std::string err;
};

// Runs tulagala with these arguments (already quoted for the shell), in workDir when given.
HostRun runHost(const std::string& args, const std::string& workDir = "");
// Writes the script to a temporary file and runs: tulagala --headless --script FILE extraArgs.
HostRun runHostScript(const std::string& script, const std::string& extraArgs = "");
// The output's lines are asked with the trace helpers.
using testsupport::containsLine;
using testsupport::untimed;
// A PNG the program wrote (a snapshot), decoded; null when it cannot be read.
engine::RefPtr<engine::Image> readPicture(const std::string& file);

}  // namespace hosttest
