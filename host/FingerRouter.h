// Where a window's single finger and back key go: to the host's stand-ins drawn over the game (a
// press that starts on one of their buttons) or to the game. Shared by the desktop and browser hosts.
#pragma once

#include "engine/base/Vec2.h"

namespace host {

class GameSession;
class HostOverlay;

class FingerRouter {
public:
    explicit FingerRouter(GameSession& session) : _session(session) {}

    // A press while a finger is already down is ignored: the game has one finger.
    void press(const engine::Vec2& point, const HostOverlay& overlay);
    void drag(const engine::Vec2& point);
    void release(const engine::Vec2& point, const HostOverlay& overlay);
    // A finger on the game is lifted as cancelled and a press on the stand-ins is forgotten (the
    // window went away, or the house is about to be built again).
    void cancelAll();
    // A finger on the game is lifted as cancelled once a stand-in panel is up.
    void cancelUnderPanel();
    // The back key goes to a panel that is up (closing it, as on a phone), else to the game.
    void back(bool pressed, const HostOverlay& overlay);

private:
    void cancelFinger();

    GameSession& _session;
    bool _fingerOnGame = false;
    bool _pressOnHost = false;
    bool _backOnHost = false;
    engine::Vec2 _lastFinger;
};

}  // namespace host
