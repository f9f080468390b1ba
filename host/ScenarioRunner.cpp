/*
 * Plays parsed script commands on a GameSession, one by one, and hands each printed line to the
 * output callback. A whole script and a single line both end in runCommand, which stores setup
 * values while the session has not started, starts it at the first other command, then dispatches
 * by kind. Touches and keys are only queued on the session; wait, frames, tap and drag run the
 * frames. A false result ends a script, with its message and line number.
 */
#include "host/ScenarioRunner.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SharedOffscreenRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "host/EngineLinks.h"
#include "host/GameLink.h"
#include "host/NodePrinter.h"
#include "host/ParticlePrinter.h"
#include "host/SkeletonPrinter.h"

namespace host {

namespace {
using Kind = ScriptCommand::Kind;
using Code = engine::EventTouch::EventCode;

// The answer of a print command about the node a path found (null when it found none).
std::vector<std::string> printAbout(Kind kind, const std::string& path, engine::Node* node) {
    switch (kind) {
        case Kind::PRINT_NODE:
            return {printNode(path, node)};
        case Kind::PRINT_TREE:
            return printTree(path, node);
        case Kind::PRINT_ANIM:
            return printAnim(path, node);
        case Kind::PRINT_SLOTS:
            return printSlots(path, node);
        // print() sends just the five kinds that take a path, so this is PRINT_PARTICLES; a new
        // path kind needs its own case.
        default:
            return printParticles(path, node);
    }
}

// What the texture cache holds: "> textures count=N pages=P bytes=B".
std::string printTextures() {
    engine::TextureCache::Usage usage = engine::TextureCache::getInstance()->getUsage();
    return "> textures count=" + std::to_string(usage.textures) + " pages=" + std::to_string(usage.pages) +
           " bytes=" + std::to_string(usage.bytes);
}

// Whether the script draws off screen: a snapshot, or a photo through the album's camera. Only
// then is the off-screen GL renderer (with the driver's own 90 MB or so) made ahead.
bool drawsOffScreen(const Script& script) {
    for (const ScriptCommand& cmd : script.commands) {
        if (cmd.kind == Kind::SNAPSHOT || cmd.kind == Kind::CAMERA) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Nearest frame at 60 per second: 0.5 s is 30 frames, 0.01 s (0.6) is 1 and 0.008 s (0.48) is 0.
long long framesForSeconds(double seconds) { return std::llround(seconds * 60.0); }

// The session is held by reference and must outlive the runner. A null capture is accepted;
// snapshot commands then fail.
ScenarioRunner::ScenarioRunner(GameSession& session, Output output, std::unique_ptr<FrameCapture> capture)
    : _session(session), _output(std::move(output)), _capture(std::move(capture)) {}

bool ScenarioRunner::run(const Script& script, ScriptError* error) {
    // One bad line keeps the whole script from running, the good lines before it included.
    if (!script.ok()) {
        *error = script.errors.front();
        return false;
    }
    if (drawsOffScreen(script)) {
        engine::prepareSharedOffscreenRenderer();
    }
    for (const ScriptCommand& cmd : script.commands) {
        std::string message;
        // The second stop check is needed because a wait cut short by a stop still returns true.
        if (stopAsked() || !runCommand(cmd, &message) || stopAsked()) {
            *error = {cmd.line, message.empty() ? "stopped before its end" : message};
            return false;
        }
    }
    return true;
}

bool ScenarioRunner::runLine(const std::string& line, int lineNumber, std::string* error) {
    // A dialogue's lines come one at a time: whether it will draw is not known ahead.
    if (!_session.isStarted()) {
        // Asked at each line until the session starts; the first command that is not setup then
        // waits for it.
        engine::prepareSharedOffscreenRenderer();
    }
    ParseResult parsed = parseScriptLine(line, lineNumber);
    if (!parsed.error.empty()) {
        *error = parsed.error;
        return false;
    }
    return !parsed.command || runCommand(*parsed.command, error);
}

void ScenarioRunner::runFrames(long long count) {
    for (long long i = 0; i < count && !stopAsked(); ++i) {
        _session.runFrame();
    }
}

bool ScenarioRunner::runCommand(const ScriptCommand& cmd, std::string* error) {
    if (cmd.isSetup()) {
        if (_session.isStarted()) {
            *error = "size, seed, setting and house must come before the game starts";
            return false;
        }
        return applySetup(cmd);
    }
    // Whatever the first command after the setup is, it starts the game, so a script may leave out
    // "start".
    if (!_session.isStarted()) {
        _session.start();
        // The off-screen renderer, made in the background since the runner began, is ready before
        // the first frame: no photo or snapshot frame waits for it.
        engine::waitForSharedOffscreenRenderer();
    }
    switch (cmd.kind) {
        case Kind::START:
            return true;
        case Kind::WAIT:
            runFrames(framesForSeconds(cmd.seconds));
            return true;
        case Kind::FRAMES:
            runFrames(cmd.a);
            return true;
        case Kind::DOWN:
            return touch(Code::BEGAN, cmd, error);
        case Kind::MOVE:
            return touch(Code::MOVED, cmd, error);
        case Kind::UP:
            return touch(Code::ENDED, cmd, error);
        case Kind::CANCEL:
            return touch(Code::CANCELLED, cmd, error);
        case Kind::TAP:
            return tap(cmd, error);
        case Kind::DRAG:
            return drag(cmd, error);
        case Kind::KEY:
            key(cmd);
            return true;
        case Kind::BACKGROUND:
            _session.enterBackground();
            return true;
        case Kind::FOREGROUND:
            _session.enterForeground();
            return true;
        case Kind::SNAPSHOT:
            return snapshot(cmd, error);
        case Kind::CAMERA:
            if (!openAlbumCamera()) {
                engine::logText("camera: a photo panel is up already");
            }
            return true;
        default:
            // hostCommand returns false for a kind it does not handle, which passes the command on
            // to print.
            return hostCommand(cmd) || print(cmd);
    }
}

// The casts rely on the parser having checked the size and the house. A repeated size, seed or
// house replaces the earlier one, while settings are appended in script order, repeats included.
bool ScenarioRunner::applySetup(const ScriptCommand& cmd) {
    GameSession::Setup& setup = _session.setup();
    if (cmd.kind == Kind::SIZE) {
        setup.size = engine::Size(static_cast<float>(cmd.a), static_cast<float>(cmd.b));
    } else if (cmd.kind == Kind::SEED) {
        setup.seed = cmd.a;
    } else if (cmd.kind == Kind::HOUSE) {
        setup.house = static_cast<int>(cmd.a);
    } else {
        setup.settings.emplace_back(cmd.text, cmd.value);
    }
    return true;
}

// Plain numbers are used as they are. A path is looked up when the command runs, and the point is
// the centre of the node's world bounding box at that moment.
bool ScenarioRunner::resolvePoint(const ScriptPoint& point, engine::Vec2* out, std::string* error) {
    if (!point.path) {
        *out = engine::Vec2(point.x, point.y);
        return true;
    }
    engine::Node* node = point.path->resolve(_session.sceneHost(), _session.runningScene());
    if (!node) {
        *error = "no node matches " + point.path->text();
        return false;
    }
    *out = node->getWorldBoundingBox().getCenter();
    return true;
}

// Queues one event and runs no frame: a script that wants down and up in separate frames puts a
// wait or frames command between them.
bool ScenarioRunner::touch(Code code, const ScriptCommand& cmd, std::string* error) {
    engine::Vec2 p;
    if (!resolvePoint(cmd.points[0], &p, error)) {
        return false;
    }
    _session.queueTouch(code, p);
    return true;
}

bool ScenarioRunner::tap(const ScriptCommand& cmd, std::string* error) {
    engine::Vec2 p;
    if (!resolvePoint(cmd.points[0], &p, error)) {
        return false;
    }
    _session.queueTouch(Code::BEGAN, p);
    // One frame separates down and up. Both use the point found before it, even if the node moves
    // meanwhile.
    _session.runFrame();
    _session.queueTouch(Code::ENDED, p);
    return true;
}

// Down at the start, one move per frame along the line, the last at the end, then up there.
bool ScenarioRunner::drag(const ScriptCommand& cmd, std::string* error) {
    engine::Vec2 from, to;
    // Both ends are resolved before anything is queued, so a bad path leaves no touch begun, and
    // an end node that moves during the drag is not followed.
    if (!resolvePoint(cmd.points[0], &from, error) || !resolvePoint(cmd.points[1], &to, error)) {
        return false;
    }
    long long steps = framesForSeconds(cmd.seconds);
    _session.queueTouch(Code::BEGAN, from);
    // For 0.1 s there are 6 steps: six moves at t = 1/6 up to 1, each after its own frame, and the
    // frame below makes seven before the up. With 0 steps the loop, and so the division, is
    // skipped.
    for (long long i = 1; i <= steps && !stopAsked(); ++i) {
        _session.runFrame();
        float t = static_cast<float>(i) / static_cast<float>(steps);
        _session.queueTouch(Code::MOVED, from + (to - from) * t);
    }
    _session.runFrame();
    // Also reached when a stop ends the loop early, so a touch that began still gets its end.
    _session.queueTouch(Code::ENDED, to);
    return true;
}

// Press and release are queued together with no frame between them, unlike in tap.
void ScenarioRunner::key(const ScriptCommand& cmd) {
    auto code = static_cast<engine::KeyCode>(cmd.a);
    _session.queueKey(code, true);
    _session.queueKey(code, false);
}

bool ScenarioRunner::hostCommand(const ScriptCommand& cmd) {
    HostActivity& activity = _session.activity();
    switch (cmd.kind) {
        case Kind::HOST_CBCLOSE:
            activity.deliverCbclose();
            return true;
        case Kind::HOST_ADMOBCLOSE:
            activity.deliverAdmobclose();
            return true;
        case Kind::HOST_CACHE_REWARD:
            activity.deliverCacheRewardDone(cmd.flag, static_cast<int>(cmd.b));
            return true;
        case Kind::HOST_OFFER:
            setMethodOffered(activity, cmd.text, cmd.flag);
            return true;
        case Kind::HOST_AUTOCLOSE:
            activity.setAutoclose(cmd.seconds);
            return true;
        default:
            return false;
    }
}

bool ScenarioRunner::print(const ScriptCommand& cmd) {
    switch (cmd.kind) {
        case Kind::PRINT_HOUSE:
            _output(printHouse(_session.houseIndex()));
            return true;
        case Kind::PRINT_TEXTURES:
            _output(printTextures());
            return true;
        case Kind::PRINT_SETTING: {
            auto value = _session.settingText(cmd.text);
            // A setting without a value is passed on as null, not as empty text.
            _output(printSetting(cmd.text, value ? &*value : nullptr));
            return true;
        }
        case Kind::PRINT_NODE:
        case Kind::PRINT_TREE:
        case Kind::PRINT_ANIM:
        case Kind::PRINT_SLOTS:
        case Kind::PRINT_PARTICLES: {
            // The parser takes these kinds only with an @ path, so points[0].path is set. A path
            // that matches nothing is not a failure here, unlike for touches: the printers are
            // handed null.
            engine::Node* node = cmd.points[0].path->resolve(_session.sceneHost(), _session.runningScene());
            for (const std::string& line : printAbout(cmd.kind, cmd.text, node)) {
                _output(line);
            }
            return true;
        }
        default:
            return false;
    }
}

bool ScenarioRunner::snapshot(const ScriptCommand& cmd, std::string* error) {
    std::string why;
    // The fallback words below serve both a missing capture and one that fails without giving a
    // reason.
    if (!_capture || !_capture->capture(cmd.text, &why)) {
        why = why.empty() ? "no off-screen capture" : why;
        *error = "snapshot " + cmd.text + " failed: " + why;
        return false;
    }
    return true;
}

}  // namespace host
