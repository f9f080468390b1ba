/*
 * Sends the finger and the back key to the game session's queue or to the host overlay. Whichever
 * takes a press keeps it until release or cancel, wherever the pointer moves meanwhile. At most
 * one of _fingerOnGame and _pressOnHost is set, since press() refuses a second press.
 */
#include "host/FingerRouter.h"

#include "host/GameSession.h"
#include "host/HostOverlay.h"

namespace host {

using Code = engine::EventTouch::EventCode;

void FingerRouter::press(const engine::Vec2& point, const HostOverlay& overlay) {
    if (_fingerOnGame || _pressOnHost) {
        return;
    }
    if (overlay.takesPress(point)) {
        _pressOnHost = true;
        return;
    }
    _fingerOnGame = true;
    _lastFinger = point;
    _session.queueTouch(Code::BEGAN, point);
}

void FingerRouter::drag(const engine::Vec2& point) {
    if (_fingerOnGame) {
        _lastFinger = point;
        _session.queueTouch(Code::MOVED, point);
    }
}

void FingerRouter::release(const engine::Vec2& point, const HostOverlay& overlay) {
    if (_pressOnHost) {
        _pressOnHost = false;
        overlay.click(_session.activity(), point);
    } else if (_fingerOnGame) {
        _fingerOnGame = false;
        _session.queueTouch(Code::ENDED, point);
    }
}

void FingerRouter::cancelAll() {
    cancelFinger();
    _pressOnHost = false;
}

void FingerRouter::cancelUnderPanel() {
    if (_fingerOnGame && _session.activity().getPanel() != HostActivity::Panel::NONE) {
        cancelFinger();
    }
}

void FingerRouter::cancelFinger() {
    if (_fingerOnGame) {
        _fingerOnGame = false;
        // A cancel brings no position of its own, so the last one queued is used.
        _session.queueTouch(Code::CANCELLED, _lastFinger);
    }
}

void FingerRouter::back(bool pressed, const HostOverlay& overlay) {
    if (pressed) {
        _backOnHost = overlay.back(_session.activity());
    }
    // A press the overlay took also keeps its release from the game, even if that press closed the
    // panel.
    if (!_backOnHost) {
        _session.queueKey(engine::KeyCode::KEY_BACK, pressed);
    }
    if (!pressed) {
        _backOnHost = false;
    }
}

}  // namespace host
