// One run of the game inside the host: engine set-up, start-up, frames, input and life cycle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"
#include "engine/events/KeyCode.h"
#include "host/HostActivity.h"

class AppDelegate;

namespace engine {
class Node;
}

namespace host {

class GameSession {
public:
    struct Setup {
        engine::Size size{1024, 768};
        std::optional<long long> seed;
        std::optional<int> house;
        std::string dataDir;
        std::string assetsDir;
        // Values put in the settings store before start-up.
        std::vector<std::pair<std::string, std::string>> settings;
    };

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Setup& setup() { return _setup; }
    HostActivity& activity() { return _activity; }

    // Configures the engine and runs the game's start-up; once.
    void start();
    bool isStarted() const { return _started; }
    // One frame of game time (nothing happens while in the background).
    void runFrame();
    void runFrames(long long count);

    void queueTouch(engine::EventTouch::EventCode code, const engine::Vec2& location);
    void queueKey(engine::KeyCode key, bool pressed);
    // The window took a new size (pixels): the game's window size follows at once, and the
    // current house is built again for the new shape as soon as the game allows it.
    void resizeWindow(const engine::Size& size);
    bool isHouseRebuildWaiting() const { return _rebuildWaiting; }
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _background; }

    engine::Node* sceneHost() const;
    engine::Node* runningScene() const;
    int houseIndex() const;
    // The stored value as `print setting` shows it, or nothing.
    std::optional<std::string> settingText(const std::string& key) const;

    // Ends the game and resets the engine.
    void stop();

private:
    void applySettings();
    void rebuildHouseWhenAllowed();

    Setup _setup;
    HostActivity _activity;
    std::unique_ptr<AppDelegate> _app;
    bool _started = false;
    bool _background = false;
    bool _rebuildWaiting = false;
};

}  // namespace host
