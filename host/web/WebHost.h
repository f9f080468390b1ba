// The browser host: the game on the page's canvas, drawn by WebGL once a browser frame, the mouse or
// a finger as the game's finger, Escape or Backspace as the back key, the tab hidden as the
// background, progress kept in the browser's storage.
#pragma once

#include <memory>
#include <string>

#include "host/FingerRouter.h"
#include "host/FrameClock.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/HostOverlay.h"
#include "host/web/FrameTimes.h"

namespace engine {
class CanvasContext;
class GLRenderer;
}  // namespace engine

namespace host {

// The canvas the page gives the game.
constexpr const char* kCanvasSelector = "#canvas";
// The folder of the browser's file system kept across visits.
constexpr const char* kKeptFolder = "/kept";

class WebHost {
public:
    explicit WebHost(const HostOptions& options);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // One browser frame: waits for the kept progress, then opens the game, then runs the game
    // frames due by the clock. False once the game has ended.
    bool step(double nowMs);

    void onPress(int x, int y);
    void onDrag(int x, int y);
    void onRelease(int x, int y);
    void onBack(bool pressed);
    void onCanvasResized();
    void onVisibility(bool visible);

private:
    bool open(std::string* error);
    void afterDraw();
    void saveWhenAsked();
    void runTimedFrame();
    engine::Vec2 toGame(int x, int y) const;

    HostOptions _options;
    std::unique_ptr<engine::CanvasContext> _canvas;
    std::unique_ptr<engine::GLRenderer> _renderer;
    std::unique_ptr<HostOverlay> _overlay;
    GameSession _session;
    FingerRouter _fingers{_session};
    FrameClock _clock;
    FrameTimes _frameTimes;
    // Set by the frame's drawing: whether it drew, and the host's own part (overlay, present).
    bool _drew = false;
    double _afterDrawMs = 0;
    int _traceSink = -1;
    bool _opened = false;
    bool _failed = false;
    bool _saveAsked = false;
};

// Starts the game on the page; the browser's frames drive it from then on. Returns the exit code
// of main: 0, or 1 when the game could not start.
int runInBrowser(const HostOptions& options);

}  // namespace host
