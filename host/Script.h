// A whole scenario script: read from text, every line checked before anything runs.
#pragma once

#include <string>
#include <vector>

#include "host/ScriptCommand.h"

namespace host {

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
    // The first bad line, if any (line 0 means the file itself could not be read).
    std::vector<ScriptError> errors;

    bool ok() const { return errors.empty(); }
};

Script parseScript(const std::string& text);
Script loadScript(const std::string& fileName);

}  // namespace host
