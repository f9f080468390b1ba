// The interactive scenario runner: commands read one line at a time, each answered before the next.
#pragma once

#include <istream>

#include "host/ScenarioRunner.h"

namespace host {

// The script name that asks for a dialogue on standard input.
constexpr const char* kScriptFromStdin = "-";

// Reads lines until the input ends. Each line gets its print answers (lines starting with "> "),
// then one closing line: "ok", or "error: MESSAGE" for a bad line or a command that failed, after
// which the dialogue goes on. False when a stop was asked; stop then holds the line it came at.
bool runDialogue(ScenarioRunner& runner, std::istream& in, const ScenarioRunner::Output& output, ScriptError* stop);

}  // namespace host
