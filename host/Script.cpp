#include "host/Script.h"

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
        if (!parsed.command) {
            continue;
        }
        const ScriptCommand& cmd = *parsed.command;
        if (cmd.isSetup() && started) {
            script.errors.push_back({number, "size, seed, setting and house must come before the game starts"});
            continue;
        }
        started = started || !cmd.isSetup();
        script.commands.push_back(cmd);
    }
    return script;
}

Script loadScript(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        Script script;
        script.errors.push_back({0, "cannot read the script \"" + fileName + "\""});
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str());
}

}  // namespace host
