/*
 * Drives one run of the game, from start-up to tear-down, on the engine's shared Director. Frames,
 * input and the background calls go through start() first, so whichever comes first boots the game
 * with what the setup holds by then. A frame takes up a waiting house rebuild, then runs the
 * director's loop, then the activity's timers, which read the clock after that loop. stop() undoes
 * all this but keeps the setup, so a later start() begins a new run.
 */
#include "host/GameSession.h"

#include "app/AppDelegate.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "host/EngineLinks.h"
#include "host/GameLink.h"

namespace host {

GameSession::GameSession() {
    _activity.setClock([] { return engine::Director::getInstance()->getTime(); });
}

GameSession::~GameSession() { stop(); }

void GameSession::start() {
    if (_started) {
        return;
    }
    _started = true;
    auto* director = engine::Director::getInstance();
    // The size, folders, settings and activity link are in place before the delegate is made, so
    // the game's start-up can already use them.
    director->setWinSize(_setup.size);
    configureFiles(_setup.assetsDir, _setup.dataDir);
    applySettings();
    connectHostActivity(_activity);
    _app = std::make_unique<AppDelegate>();
    // Null means "not given"; otherwise the pointer reaches into _setup, not to a copy.
    const int* house = _setup.house ? &*_setup.house : nullptr;
    const long long* seed = _setup.seed ? &*_setup.seed : nullptr;
    prepareStartUp(*_app, house, seed);
    _app->applicationDidFinishLaunching();
}

void GameSession::applySettings() {
    for (const auto& entry : _setup.settings) {
        storeSetting(entry.first, entry.second);
    }
}

void GameSession::runFrame() {
    start();
    auto* director = engine::Director::getInstance();
    // A skipped frame also holds back the activity's timers and a waiting rebuild.
    if (_background || !director->isAnimating()) {
        return;
    }
    rebuildHouseWhenAllowed();
    director->mainLoop();
    _activity.tick(director->getTime());
}

void GameSession::runFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        runFrame();
    }
}

void GameSession::resizeWindow(const engine::Size& size) {
    if (size.width < 1 || size.height < 1 || size == _setup.size) {
        return;
    }
    // Before the start only the setup changes, and start() passes it on.
    _setup.size = size;
    if (_started) {
        engine::Director::getInstance()->setWinSize(size);
        _rebuildWaiting = true;
    }
}

void GameSession::rebuildHouseWhenAllowed() {
    if (_rebuildWaiting) {
        // NOT_NOW keeps the request for the next frame; the other two answers end it. Several
        // resizes between two frames lead to one rebuild, at the last size.
        _rebuildWaiting = rebuildCurrentHouse() == HouseRebuild::NOT_NOW;
    }
}

void GameSession::queueTouch(engine::EventTouch::EventCode code, const engine::Vec2& location) {
    start();
    engine::Director::getInstance()->queueTouch(code, location);
}

void GameSession::queueKey(engine::KeyCode key, bool pressed) {
    start();
    engine::Director::getInstance()->queueKey(key, pressed);
}

void GameSession::enterBackground() {
    start();
    if (!_background) {
        _background = true;
        _app->applicationDidEnterBackground();
    }
}

void GameSession::enterForeground() {
    start();
    if (_background) {
        _background = false;
        _app->applicationWillEnterForeground();
    }
}

engine::Node* GameSession::sceneHost() const {
    return findSceneHost(engine::Director::getInstance()->getRunningScene());
}

engine::Node* GameSession::runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

int GameSession::houseIndex() const { return currentHouseIndex(); }

std::optional<std::string> GameSession::settingText(const std::string& key) const { return readSetting(key); }

void GameSession::stop() {
    if (!_started) {
        return;
    }
    // The scene goes first: what leaves it (an open photo panel asks for the banner) still finds
    // the host.
    engine::Director::getInstance()->reset();
    _app.reset();
    disconnectHostActivity(_activity);
    _started = false;
    // Left set, this would make the next run skip its frames.
    _background = false;
    _rebuildWaiting = false;
}

}  // namespace host
