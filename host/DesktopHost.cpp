/*
 * Runs the game in an SDL window, or plays a scenario script in it, and goes headless when no
 * window opens. Each step drains the SDL events into the finger router and the session, then runs
 * one session frame; the director's after-draw hook adds the host overlay, takes a snapshot if one
 * was asked for and presents the window. The window must be open before events are handled or
 * frames run, because the overlay, renderer and window pointers are null until then. A resize goes
 * to the session and the overlay together, so both use the same coordinates.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "host/DesktopInput.h"
#include "host/FramePacer.h"
#include "host/HeadlessMode.h"
#include "host/ScenarioStage.h"
#include "host/SessionSetup.h"
#include "host/TraceOutput.h"
#include "host/desktop/SdlMixerBackend.h"
#include "host/desktop/WindowContext.h"

namespace host {

namespace {

// The stand-in host reports a rewarded video ready this long after start.
constexpr double kRewardReadySeconds = 3.0;
// The smallest window a family can drag it to (smaller when --size asks for less).
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 240;

// The game draws at the window's pixel size, up to what the renderer can draw.
engine::Size gameSizeFor(const engine::Size& drawable) {
    // A drawable 0 pixels wide gives a width of 1, so the session does not get an empty size from
    // here.
    auto side = [](float pixels) { return std::clamp(pixels, 1.0f, static_cast<float>(kMaxWindowSide)); };
    return engine::Size(side(drawable.width), side(drawable.height));
}

}  // namespace

// SDL_Quit, not only the video subsystem, so SDL lets go of the session bus too.
DesktopHost::SdlVideo::~SdlVideo() {
    // Set once the video subsystem is up, so a host whose SDL start failed quits nothing. The
    // member is declared before the window, renderer and session, so it is destroyed after them.
    if (started) {
        SDL_Quit();
    }
}

DesktopHost::DesktopHost(const HostOptions& options, const std::string& dataDir)
    : _options(options), _snapshotPaths(picturesDirIn(dataDir), "snapshot") {
    // This configures the session without starting it: open() starts it, while a scenario does so
    // in its own time.
    configureSession(_session, options, dataDir);
    // A scenario's host reports and closes nothing unless the script says so, as headless.
    if (options.script.empty()) {
        activity().setRewardReadyAt(kRewardReadySeconds);
        activity().setAdvertStandIns(options.ads);
    }
}

// A host that failed halfway through opening ends here too, so _audioOpen guards the device, and
// resetting an empty pointer does nothing. The renderer was created from the window, so it goes
// while the window still exists.
DesktopHost::~DesktopHost() {
    // The game goes first, then what plays and draws it, then the window.
    _session.stop();
    if (_audioOpen) {
        engine::AudioEngine::getInstance()->closeDevice();
    }
    _overlay.reset();
    _renderer.reset();
    _window.reset();
}

bool DesktopHost::open(std::string* error) {
    if (!openForScript(error)) {
        return false;
    }
    // Started last, so the game begins at the size it will be drawn at.
    _session.start();
    return true;
}

// On failure, whatever was already made stays in its member for the destructor to release. The
// error pointer must not be null.
bool DesktopHost::openForScript(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    _sdl.started = true;
    WindowContext::Options window;
    window.title = kWindowTitle;
    window.width = static_cast<int>(_options.size.width);
    window.height = static_cast<int>(_options.size.height);
    window.fullscreen = _options.fullscreen;
    _window = WindowContext::create(window, error);
    if (!_window) {
        return false;
    }
    // For a requested 200 by 600 the minimum becomes 200 by 240, so the limit does not force the
    // window wider than asked.
    SDL_SetWindowMinimumSize(_window->getWindow(), std::min(window.width, kMinWindowWidth),
                             std::min(window.height, kMinWindowHeight));
    _renderer = engine::GLRenderer::create(_window.get(), error);
    if (!_renderer) {
        return false;
    }
    // Full screen, or a window manager that placed the window otherwise, decides the game's size.
    _session.resizeWindow(gameSizeFor(_window->getDrawableSize()));
    _overlay = std::make_unique<HostOverlay>(_session.setup().size);
    // Without an audio device the game stays silent; its sounds are traced either way.
    _audioOpen = engine::AudioEngine::getInstance()->openDevice(SdlMixerBackend::create());
    auto* director = engine::Director::getInstance();
    director->setRenderer(_renderer.get());
    // The hook uses the renderer, overlay and window, so it is set once all three exist. It
    // captures this, so the host must outlive its use.
    director->setAfterDrawHook([this] { afterDraw(); });
    return true;
}

bool DesktopHost::step() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    // A panel may have come up during the last frame with the finger still down; the cancel is
    // queued before the next frame runs.
    _fingers.cancelUnderPanel();
    // A quit event skips the frame, so the game does not run again after the window was closed.
    if (!_quit) {
        _session.runFrame();
    }
    // Asked after the frame because the game can request the quit while it runs; this same step
    // then returns false.
    _quit = _quit || activity().isQuitRequested();
    return !_quit;
}

bool DesktopHost::keepScriptWindow() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The old value is part of the expression, so a later event in the queue cannot undo a
        // quit.
        _quit = _quit || event.type == SDL_QUIT;
    }
    const engine::Size size = _session.setup().size;
    // Compared with the real drawable size, so nothing is rebuilt while the two agree. After the
    // start the window is left as it is.
    if (!_session.isStarted() && !(size == _window->getDrawableSize())) {
        SDL_SetWindowSize(_window->getWindow(), static_cast<int>(size.width), static_cast<int>(size.height));
        _overlay = std::make_unique<HostOverlay>(size);
    }
    return !_quit;
}

namespace {

// Draws through the window's own renderer and keeps a reference to it, so a capture must not
// outlive the DesktopHost that made it.
class WindowCapture : public FrameCapture {
public:
    explicit WindowCapture(engine::Renderer& renderer) : _renderer(renderer) {}
    bool capture(const std::string& path, std::string* error) override {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            *error = "no running scene";
            return false;
        }
        return engine::writeSnapshot(_renderer, scene, path, error);
    }

private:
    engine::Renderer& _renderer;
};

// A scenario in the window: the desktop host's session, drawn and shown every frame.
class WindowStage : public ScenarioStage {
public:
    explicit WindowStage(std::unique_ptr<DesktopHost> desktop) : _desktop(std::move(desktop)) {}
    GameSession& session() override { return _desktop->session(); }
    std::unique_ptr<FrameCapture> makeCapture() override { return _desktop->makeWindowCapture(); }
    bool closed() override { return !_desktop->keepScriptWindow(); }

private:
    // Owned here, so the session reference that session() hands out lasts as long as the stage.
    std::unique_ptr<DesktopHost> _desktop;
};

std::unique_ptr<ScenarioStage> makeWindowStage(const HostOptions& options, const std::string& dataDir) {
    auto desktop = std::make_unique<DesktopHost>(options, dataDir);
    std::string error;
    if (desktop->openForScript(&error)) {
        std::fprintf(stderr, "tulagala: the script plays in the window\n");
        return std::make_unique<WindowStage>(std::move(desktop));
    }
    // The half-opened host goes first, stopping its session and quitting SDL, before the headless
    // stage is made for the same data folder.
    desktop.reset();
    std::fprintf(stderr, "tulagala: no window (%s); running the script headless\n", error.c_str());
    return makeHeadlessStage(options, dataDir);
}

}  // namespace

std::unique_ptr<FrameCapture> DesktopHost::makeWindowCapture() { return std::make_unique<WindowCapture>(*_renderer); }

int DesktopHost::run() {
    FramePacer pacer;
    while (step()) {
        if (_session.isInBackground()) {
            // With a null event SDL waits but leaves the event queued for step() to read. The 100
            // ms limit keeps the loop stepping about ten times a second in the background.
            SDL_WaitEventTimeout(nullptr, 100);
            // Moves the due time to now, so the wait does not count as a late frame on return.
            pacer.restart();
        } else {
            pacer.wait();
        }
    }
    return 0;
}

void DesktopHost::afterDraw() {
    _stats.addDrawnFrame(_renderer->getFrameStats());
    _overlay->refresh(activity());
    _renderer->drawOverlay(_overlay->getRoot());
    if (_snapshotAsked) {
        // Cleared before the attempt, so a failed snapshot is reported once and not tried again on
        // the next frame.
        _snapshotAsked = false;
        takeSnapshot();
    }
    // Presented last, so the game and the overlay appear together.
    _window->present();
}

// The game's frame drawn again off screen; the host's stand-ins are not part of it.
void DesktopHost::takeSnapshot() {
    auto* director = engine::Director::getInstance();
    std::string path = _snapshotPaths.next();
    std::string error;
    // Without a scene the write is not tried and error stays empty, which is how the message below
    // tells the two failures apart.
    if (!director->getRunningScene() || !engine::writeSnapshot(*_renderer, director->getRunningScene(), path, &error)) {
        std::fprintf(stderr, "tulagala: snapshot failed: %s\n", error.empty() ? "no scene yet" : error.c_str());
        return;
    }
    _snapshots.push_back(path);
    std::fprintf(stderr, "tulagala: snapshot written to %s\n", path.c_str());
}

// Mouse positions come in window coordinates, which can be fewer than the drawable's pixels on a
// high-density display, so the window size is the one to scale from.
engine::Vec2 DesktopHost::toGame(int x, int y) const {
    return windowToEngine(x, y, _window->getWindowSize(), engine::Director::getInstance()->getWinSize());
}

void DesktopHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            onWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                onMouseDown(toGame(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            onMouseMove(toGame(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                onMouseUp(toGame(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // A held key repeats in SDL; without this test, holding F11 would keep flipping full
            // screen.
            if (!event.key.repeat) {
                onKey(event.key.keysym.sym, true);
            }
            break;
        case SDL_KEYUP:
            onKey(event.key.keysym.sym, false);
            break;
        default:
            break;
    }
}

void DesktopHost::onMouseDown(const engine::Vec2& point) { _fingers.press(point, *_overlay); }

void DesktopHost::onMouseMove(const engine::Vec2& point) { _fingers.drag(point); }

void DesktopHost::onMouseUp(const engine::Vec2& point) { _fingers.release(point, *_overlay); }

void DesktopHost::onKey(int sdlKeycode, bool pressed) {
    switch (desktopKeyFor(sdlKeycode)) {
        case DesktopKey::BACK:
            _fingers.back(pressed, *_overlay);
            break;
        case DesktopKey::SNAPSHOT:
            // Notes the wish for afterDraw to carry out. Several presses before the next drawn
            // frame give one picture, and letting go of the key leaves the request standing.
            _snapshotAsked = _snapshotAsked || pressed;
            break;
        case DesktopKey::FULLSCREEN:
            if (pressed) {
                toggleFullscreen();
            }
            break;
        case DesktopKey::NONE:
            break;
    }
}

// Some window managers hide the window instead of minimising it; either is the background.
void DesktopHost::onWindowEvent(int windowEvent) {
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_HIDDEN) {
        // The cancel is queued before the session enters the background, since the button's
        // release may not reach a hidden window.
        _fingers.cancelAll();
        _session.enterBackground();
    } else if (windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN) {
        _session.enterForeground();
    } else if (windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED) {
        onWindowResized();
    }
}

void DesktopHost::onWindowResized() {
    engine::Size drawable = _window->getDrawableSize();
    // A window can report a zero size while it is minimised; the game then keeps its last size.
    if (drawable.width < 1 || drawable.height < 1) {
        return;
    }
    engine::Size size = gameSizeFor(drawable);
    // The clamped size is compared, so growing a window already past the renderer's limit does not
    // build the house again.
    if (size == _session.setup().size) {
        return;
    }
    // The house under the finger is about to be built again.
    _fingers.cancelAll();
    _session.resizeWindow(size);
    _overlay = std::make_unique<HostOverlay>(size);
}

void DesktopHost::toggleFullscreen() {
    if (!_window->setFullscreen(!_window->isFullscreen())) {
        std::fprintf(stderr, "tulagala: full screen: %s\n", SDL_GetError());
    }
}

int runDesktop(const HostOptions& options) {
    if (!options.script.empty()) {
        return runScript(options, [&options](const std::string& dataDir) { return makeWindowStage(options, dataDir); });
    }
    std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    std::string error;
    {
        // The block ends the failed host and its trace before the headless run begins, while error
        // outlives it for the message. The desktop is declared after the trace and so is destroyed
        // first, with the trace still in place.
        TraceToStdout trace(options.trace);
        DesktopHost desktop(options, dataDir);
        if (desktop.open(&error)) {
            int code = desktop.run();
            reportStats(options, desktop.stats());
            return code;
        }
    }
    std::fprintf(stderr, "tulagala: no window (%s); running headless\n", error.c_str());
    return runHeadless(options);
}

}  // namespace host
