/*
 * Feeds a scenario runner one numbered input line at a time and writes a closing answer for each,
 * so a failed line does not end the dialogue.
 */
#include "host/ScriptDialogue.h"

#include <string>

namespace host {

bool runDialogue(ScenarioRunner& runner, std::istream& in, const ScenarioRunner::Output& output, ScriptError* stop) {
    std::string line;
    int number = 0;
    while (!runner.stopAsked() && std::getline(in, line)) {
        ++number;
        std::string error;
        bool done = runner.runLine(line, number, &error);
        // A line during which a stop was asked gets no closing answer; its number goes into stop
        // instead.
        if (runner.stopAsked()) {
            break;
        }
        output(done ? "ok" : "error: " + error);
    }
    if (!runner.stopAsked()) {
        return true;
    }
    *stop = {number, "stopped before its end"};
    return false;
}

}  // namespace host
