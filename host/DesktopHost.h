// The desktop host: a resizable SDL2 window drawn by the renderer, the mouse as the finger, the
// host's stand-ins drawn over the game, F11 for full screen, F12 for a snapshot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "host/FingerRouter.h"
#include "host/FrameCapture.h"
#include "host/FrameStats.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/HostOverlay.h"
#include "host/PicturePaths.h"

union SDL_Event;

namespace engine {
class GLRenderer;
}  // namespace engine

namespace host {

class WindowContext;

// The window's title: the game's name, as a family sees it in the task bar.
constexpr const char* kWindowTitle = "Tula Gala";

class DesktopHost {
public:
    DesktopHost(const HostOptions& options, const std::string& dataDir);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window and runs the game's start-up; false with the reason when no window opens.
    bool open(std::string* error);
    // Opens the window and leaves the start-up to a scenario, which sets the game up first.
    bool openForScript(std::string* error);
    // For a scenario: the window takes the game's size until it starts; the waiting events are
    // handled (input is the script's alone). False once the window was closed.
    bool keepScriptWindow();
    // Snapshots drawn by the window's renderer, as F12 takes them.
    std::unique_ptr<FrameCapture> makeWindowCapture();
    // Handles the waiting events, then runs one frame, drawn and shown. False once the host
    // should quit (the window closed, or the exit dialog's "leave").
    bool step();
    // Steps at 60 frames a second until quit; returns the exit code.
    int run();

    void handleEvent(const SDL_Event& event);
    GameSession& session() { return _session; }
    HostActivity& activity() { return _session.activity(); }
    const HostOverlay& overlay() const { return *_overlay; }
    // The snapshots F12 wrote, in order.
    const std::vector<std::string>& getSnapshots() const { return _snapshots; }
    const FrameStats& stats() const { return _stats; }
    WindowContext& window() { return *_window; }
    // Full screen on or off, as F11 does.
    void toggleFullscreen();

private:
    struct SdlVideo {
        bool started = false;
        ~SdlVideo();
    };

    void afterDraw();
    void takeSnapshot();
    void onMouseDown(const engine::Vec2& point);
    void onMouseMove(const engine::Vec2& point);
    void onMouseUp(const engine::Vec2& point);
    void onKey(int sdlKeycode, bool pressed);
    void onWindowEvent(int windowEvent);
    // The game takes the window's new size; the stand-ins are drawn for it too.
    void onWindowResized();
    engine::Vec2 toGame(int x, int y) const;

    HostOptions _options;
    SdlVideo _sdl;
    std::unique_ptr<WindowContext> _window;
    std::unique_ptr<engine::GLRenderer> _renderer;
    std::unique_ptr<HostOverlay> _overlay;
    GameSession _session;
    PicturePaths _snapshotPaths;
    std::vector<std::string> _snapshots;
    FrameStats _stats;
    bool _quit = false;
    bool _audioOpen = false;
    bool _snapshotAsked = false;
    FingerRouter _fingers{_session};
};

// Returns the exit code; runs headless when no window can be opened. A script (options.script)
// plays in the window.
int runDesktop(const HostOptions& options);

}  // namespace host
