#include "host/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "host/web/WebHost.h"

namespace host {

namespace {

// The game has one finger: the first touch that lands, until it lifts.
long gFingerId = -1;
// The host the browser's back button goes to.
WebHost* gBackHost = nullptr;

// The browser's back button is the back key: an entry of our own in the history, pushed at the
// first gesture (an entry pushed before one is skipped by the back button), is left by a back and
// pushed again, so the next back stays on the page too.
EM_JS(void, listenToHistory, (), {
    var push = function() { history.pushState({tulaGala : true}, ""); };
    var first = function() {
        [ "pointerdown", "touchstart", "mousedown", "keydown" ].forEach(
            function(name) { document.removeEventListener(name, first, true); });
        push();
    };
    [ "pointerdown", "touchstart", "mousedown", "keydown" ].forEach(
        function(name) { document.addEventListener(name, first, true); });
    window.addEventListener(
        "popstate", function() {
            push();
            Module["_tulaBrowserBack"]();
        });
});

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto* host = static_cast<WebHost*>(data);
    int x = static_cast<int>(event->targetX);
    int y = static_cast<int>(event->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event->button == 0) {
                host->onPress(x, y);
            }
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            host->onDrag(x, y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            if (event->button == 0) {
                host->onRelease(x, y);
            }
            break;
        default:
            return EM_FALSE;
    }
    return EM_TRUE;
}

const EmscriptenTouchPoint* ourFinger(const EmscriptenTouchEvent* event) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged && touch.identifier == gFingerId) {
            return &touch;
        }
    }
    return nullptr;
}

// Handled here, so the browser neither scrolls nor sends the same touch again as a mouse.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto* host = static_cast<WebHost*>(data);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && gFingerId < 0) {
        for (int i = 0; i < event->numTouches; ++i) {
            if (event->touches[i].isChanged) {
                gFingerId = event->touches[i].identifier;
                break;
            }
        }
    }
    const EmscriptenTouchPoint* touch = ourFinger(event);
    if (!touch) {
        return EM_TRUE;
    }
    int x = static_cast<int>(touch->targetX);
    int y = static_cast<int>(touch->targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        host->onPress(x, y);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        host->onDrag(x, y);
    } else {
        host->onRelease(x, y);
        gFingerId = -1;
    }
    return EM_TRUE;
}

bool isBackKey(const EmscriptenKeyboardEvent* event) {
    return std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "Backspace") == 0 ||
           std::strcmp(event->key, "GoBack") == 0 || std::strcmp(event->key, "BrowserBack") == 0;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    if (!isBackKey(event)) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && event->repeat) {
        return EM_TRUE;
    }
    static_cast<WebHost*>(data)->onBack(type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebHost*>(data)->onCanvasResized();
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebHost*>(data)->onVisibility(!event->hidden);
    return EM_FALSE;
}

}  // namespace

}  // namespace host

extern "C" EMSCRIPTEN_KEEPALIVE void tulaBrowserBack() {
    if (host::gBackHost) {
        host::gBackHost->onBack(true);
        host::gBackHost->onBack(false);
    }
}

namespace host {

void listenToPage(WebHost& host) {
    gBackHost = &host;
    listenToHistory();
    const char* canvas = kCanvasSelector;
    emscripten_set_mousedown_callback(canvas, &host, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, &host, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(canvas, &host, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(canvas, &host, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(canvas, &host, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, &host, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, &host, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, &host, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, onKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_FALSE, onResize);
    emscripten_set_visibilitychange_callback(&host, EM_FALSE, onVisibility);
}

}  // namespace host
