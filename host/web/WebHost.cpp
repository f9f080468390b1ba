/*
 * Drives the game session from the browser's frames and passes the page's input, size and
 * visibility on to it. step() waits for the storage, opens the canvas, renderer, overlay and
 * session once, then runs the frames the clock finds due. Drawing comes back through the
 * director's hook to afterDraw(), which adds the overlay, presents, and leaves its own time for
 * runTimedFrame(). Page events before the opening are dropped, because the canvas and overlay they
 * use do not exist yet.
 */
#include "host/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/WebAudioBackend.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/web/CanvasContext.h"
#include "host/SessionSetup.h"
#include "host/WindowPoint.h"
#include "host/web/PageReport.h"
#include "host/web/PictureHandOver.h"

namespace host {

namespace {

// The stand-in host reports a rewarded video ready this long after start, as on the desktop.
constexpr double kRewardReadySeconds = 3.0;

engine::Size cssSize() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(kCanvasSelector, &width, &height);
    return engine::Size(static_cast<float>(width), static_cast<float>(height));
}

// The game draws at the canvas's size in device pixels, up to what the renderer can draw.
engine::Size pixelSizeOfCanvas() {
    engine::Size css = cssSize();
    double ratio = emscripten_get_device_pixel_ratio();
    // A side of 400 points at ratio 2.5 gives 1000 pixels, if kMaxWindowSide allows it; a canvas
    // without a size gives 1, not 0.
    auto side = [ratio](float points) {
        return std::clamp(static_cast<float>(std::round(points * ratio)), 1.0f, static_cast<float>(kMaxWindowSide));
    };
    return engine::Size(side(css.width), side(css.height));
}

}  // namespace

WebHost::WebHost(const HostOptions& options) : _options(options) {
    configureSession(_session, options, kKeptFolder);
    _session.activity().setRewardReadyAt(kRewardReadySeconds);
    _session.activity().setAdvertStandIns(options.ads);
    engine::BrowserStorage::mount(kKeptFolder);
}

// The sink goes first because its closure uses this host. The renderer was created from the
// canvas, so it is released before it.
WebHost::~WebHost() {
    if (_traceSink >= 0) {
        engine::Trace::removeSink(_traceSink);
    }
    _session.stop();
    engine::AudioEngine::getInstance()->closeDevice();
    _overlay.reset();
    _renderer.reset();
    _canvas.reset();
}

bool WebHost::open(std::string* error) {
    _canvas = engine::CanvasContext::create(kCanvasSelector, error);
    if (!_canvas) {
        return false;
    }
    engine::Size size = pixelSizeOfCanvas();
    _canvas->setDrawableSize(static_cast<int>(size.width), static_cast<int>(size.height));
    _renderer = engine::GLRenderer::create(_canvas.get(), error);
    if (!_renderer) {
        return false;
    }
    _session.resizeWindow(size);
    _overlay = std::make_unique<HostOverlay>(_session.setup().size);
    // The trace is also the signal to save: a matching line only sets the flag, so many such lines
    // within one step cost one save. Added before the session starts, so the lines of the start
    // count too.
    _traceSink = engine::Trace::addSink([this](const std::string& line) {
        reportTraceLine(line);
        if (line.find(" setting flush") != std::string::npos || line.find(" file ") != std::string::npos) {
            _saveAsked = true;
        }
    });
    engine::AudioEngine::getInstance()->openDevice(engine::openWebAudioBackend());
    _session.start();
    offerPicturesToThePage(_session.activity());
    auto* director = engine::Director::getInstance();
    director->setRenderer(_renderer.get());
    director->setAfterDrawHook([this] { afterDraw(); });
    return true;
}

// A failed opening is final: later calls return false without trying again. A successful one goes
// straight on to the clock in the same call.
bool WebHost::step(double nowMs) {
    if (_failed) {
        return false;
    }
    if (!_opened) {
        if (!engine::BrowserStorage::isLoaded()) {
            return true;
        }
        std::string error;
        if (!open(&error)) {
            std::fprintf(stderr, "tulagala: the game cannot start here: %s\n", error.c_str());
            reportEnded("the game cannot start in this browser: " + error);
            _failed = true;
            return false;
        }
        _opened = true;
    }
    _fingers.cancelUnderPanel();
    if (_session.isInBackground()) {
        // No frame runs in the background; the clock starts afresh instead of being asked what is
        // due.
        _clock.restart();
        return true;
    }
    int due = _clock.framesDue(nowMs);
    // The quit is tested before each frame: if the first of three due frames asks for it, the
    // other two are skipped.
    for (int i = 0; i < due && !_session.activity().isQuitRequested(); ++i) {
        runTimedFrame();
    }
    // Comes before the quit test, so what the last frame asked to save is still saved.
    saveWhenAsked();
    if (_session.activity().isQuitRequested()) {
        reportEnded("the game has ended; reload the page to play again");
        return false;
    }
    return true;
}

void WebHost::runTimedFrame() {
    // afterDraw() sets this again during the frame. Without a drawing, the renderer's time and
    // _afterDrawMs would be those of an earlier frame, so no sample is added.
    _drew = false;
    double begin = emscripten_get_now();
    _session.runFrame();
    if (!_drew) {
        return;
    }
    FrameParts frame;
    frame.wholeMs = emscripten_get_now() - begin;
    frame.drawMs = _renderer->getFrameStats().seconds * 1000.0;
    // The update is what remains: 9 ms whole, less 4 ms drawing and 1 ms in afterDraw(), leaves 4
    // ms.
    frame.updateMs = frame.wholeMs - frame.drawMs - _afterDrawMs;
    if (_frameTimes.add(frame)) {
        reportFrameTimes(_session.houseIndex(), _frameTimes.batchMeans());
    }
}

// Runs inside runFrame(), so its time is part of wholeMs. The overlay must be drawn before
// present() to appear in the same picture.
void WebHost::afterDraw() {
    double begin = emscripten_get_now();
    _overlay->refresh(_session.activity());
    _renderer->drawOverlay(_overlay->getRoot());
    _canvas->present();
    reportFrameDrawn(_session.houseIndex());
    _afterDrawMs = emscripten_get_now() - begin;
    _drew = true;
}

void WebHost::saveWhenAsked() {
    if (_saveAsked) {
        // Cleared before the save, so a request raised while saving is kept for the next call.
        _saveAsked = false;
        engine::BrowserStorage::save();
    }
}

engine::Vec2 WebHost::toGame(int x, int y) const {
    // Page points are in CSS pixels, so they are scaled from the CSS size, not from the drawable
    // size in device pixels.
    return windowToEngine(x, y, cssSize(), engine::Director::getInstance()->getWinSize());
}

void WebHost::onPress(int x, int y) {
    if (_opened) {
        _fingers.press(toGame(x, y), *_overlay);
    }
}

void WebHost::onDrag(int x, int y) {
    if (_opened) {
        _fingers.drag(toGame(x, y));
    }
}

void WebHost::onRelease(int x, int y) {
    if (_opened) {
        _fingers.release(toGame(x, y), *_overlay);
    }
}

void WebHost::onBack(bool pressed) {
    if (_opened) {
        _fingers.back(pressed, *_overlay);
    }
}

void WebHost::onCanvasResized() {
    if (!_opened) {
        return;
    }
    engine::Size size = pixelSizeOfCanvas();
    _canvas->setDrawableSize(static_cast<int>(size.width), static_cast<int>(size.height));
    // An unchanged size leaves the session, the overlay and a finger that is down alone.
    if (size == _session.setup().size) {
        return;
    }
    // The house under the finger is about to be built again.
    _fingers.cancelAll();
    _session.resizeWindow(size);
    _overlay = std::make_unique<HostOverlay>(size);
}

void WebHost::onVisibility(bool visible) {
    if (!_opened) {
        return;
    }
    if (visible) {
        _session.enterForeground();
    } else {
        _fingers.cancelAll();
        _session.enterBackground();
        // step() returns before its own save while in the background, so a save asked for on the
        // way there has to be made here.
        saveWhenAsked();
    }
}

}  // namespace host
