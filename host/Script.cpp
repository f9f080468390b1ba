/*
 * Reads a script file whole and parses it line by line into commands and errors. A bad line does
 * not end the parsing, so the later ones are checked too. Failures to read the file go into the
 * same error list, which lets callers test ok() alone.
 */
#include "host/Script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool started = false;
    while (std::getline(in, line)) {
        ++number;
        ParseResult parsed = parseScriptLine(line, number);
        if (!parsed.error.empty()) {
            script.errors.push_back({number, parsed.error});
            continue;
        }
        // Blank and comment lines give neither a command nor an error, but still count in the
        // numbering.
        if (!parsed.command) {
            continue;
        }
        const ScriptCommand& cmd = *parsed.command;
        // "wait 1" followed by "seed 5" is an error at the second line.
        if (cmd.isSetup() && started) {
            script.errors.push_back({number, "size, seed, setting and house must come before the game starts"});
            continue;
        }
        started = started || !cmd.isSetup();
        script.commands.push_back(cmd);
    }
    return script;
}

namespace {

Script unreadable(const std::string& fileName, const std::string& why) {
    Script script;
    script.errors.push_back({0, "cannot read the script \"" + fileName + "\": " + why});
    return script;
}

std::string lastSystemError() { return errno != 0 ? std::strerror(errno) : "it cannot be opened"; }

}  // namespace

Script loadScript(const std::string& fileName) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec)) {
        return unreadable(fileName, "it is a folder");
    }
    // Cleared so that an older failure is not reported as the reason for this one.
    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return unreadable(fileName, lastSystemError());
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return unreadable(fileName, "reading it failed");
    }
    return parseScript(text.str());
}

}  // namespace host
