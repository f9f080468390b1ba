// One command of a scenario script, parsed and checked, ready for the runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/NodePath.h"

namespace host {

// A point of the window (origin bottom-left) or the centre of a node found by its path.
struct ScriptPoint {
    float x = 0;
    float y = 0;
    std::optional<NodePath> path;
};

struct ScriptCommand {
    enum class Kind {
        SIZE,
        SEED,
        SETTING,
        HOUSE,
        START,
        WAIT,
        FRAMES,
        DOWN,
        MOVE,
        UP,
        CANCEL,
        TAP,
        DRAG,
        KEY,
        BACKGROUND,
        FOREGROUND,
        HOST_CBCLOSE,
        HOST_ADMOBCLOSE,
        HOST_CACHE_REWARD,
        HOST_OFFER,
        HOST_AUTOCLOSE,
        PRINT_HOUSE,
        PRINT_NODE,
        PRINT_TREE,
        PRINT_SETTING,
        PRINT_ANIM,
        PRINT_SLOTS,
        PRINT_PARTICLES,
        PRINT_TEXTURES,
        SNAPSHOT,
        CAMERA,
    };

    Kind kind = Kind::START;
    int line = 0;
    std::vector<ScriptPoint> points;
    // Whole numbers: size, seed, house, frames, reward count; key code for KEY.
    long long a = 0;
    long long b = 0;
    // Seconds for wait, drag and autoclose (negative: autoclose off).
    double seconds = 0;
    bool flag = false;
    // Setting key, method name, path text or file name.
    std::string text;
    // Setting value.
    std::string value;

    // Commands that set up the game and must come before it starts.
    bool isSetup() const;
};

struct ParseResult {
    std::optional<ScriptCommand> command;  // none for blank and comment lines
    std::string error;                     // set when the line is bad
};

// Parses one line; line numbers are kept for the runner's messages.
ParseResult parseScriptLine(const std::string& line, int lineNumber);

}  // namespace host
