// Runs a parsed scenario script against a game session, printing the answers of print commands.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/FrameCapture.h"
#include "host/GameSession.h"
#include "host/Script.h"

namespace host {

class ScenarioRunner {
public:
    using Output = std::function<void(const std::string& line)>;

    ScenarioRunner(GameSession& session, Output output, std::unique_ptr<FrameCapture> capture);

    // Runs every command in order; stops at the first failing one and returns it.
    bool run(const Script& script, ScriptError* error);
    // Asked before each command and each frame; once true the run stops, as if at a failing line.
    void setStopCheck(std::function<bool()> shouldStop) { _shouldStop = std::move(shouldStop); }
    // One command; false with a message on failure.
    bool runCommand(const ScriptCommand& cmd, std::string* error);
    // One line of script text, checked then run; a blank or comment line does nothing.
    bool runLine(const std::string& line, int lineNumber, std::string* error);
    bool stopAsked() const { return _shouldStop && _shouldStop(); }

private:
    bool applySetup(const ScriptCommand& cmd);
    // Whole frames, until a stop is asked.
    void runFrames(long long count);
    bool resolvePoint(const ScriptPoint& point, engine::Vec2* out, std::string* error);
    bool touch(engine::EventTouch::EventCode code, const ScriptCommand& cmd, std::string* error);
    bool tap(const ScriptCommand& cmd, std::string* error);
    bool drag(const ScriptCommand& cmd, std::string* error);
    void key(const ScriptCommand& cmd);
    bool hostCommand(const ScriptCommand& cmd);
    bool print(const ScriptCommand& cmd);
    bool snapshot(const ScriptCommand& cmd, std::string* error);

    GameSession& _session;
    Output _output;
    std::unique_ptr<FrameCapture> _capture;
    std::function<bool()> _shouldStop;
};

// round(seconds × 60): the frames a wait of that length runs.
long long framesForSeconds(double seconds);

}  // namespace host
