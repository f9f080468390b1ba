#include "host/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "host/web/WebHost.h"

namespace host {

namespace {

// The host the browser's back button and the pointer go to.
WebHost* gHost = nullptr;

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

// Touch, pen and mouse come as pointer events. The game has one finger: the first pointer that
// goes down, held by pointer capture until it lifts or the browser cancels it. The page point is
// in CSS pixels from the canvas's top-left corner. (JavaScript: the C++ formatter would split its
// "!==" and "===".)
// clang-format off
EM_JS(void, listenToPointers, (const char* selector), {
    var canvas = document.querySelector(UTF8ToString(selector));
    var finger = -1;
    var send = function(phase, event) {
        var box = canvas.getBoundingClientRect();
        Module["_tulaPointer"](phase, Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top));
        event.preventDefault();
    };
    canvas.addEventListener("pointerdown", function(event) {
        if (finger >= 0 || event.button !== 0) return;
        finger = event.pointerId;
        canvas.setPointerCapture(finger);
        send(0, event);
    });
    canvas.addEventListener("pointermove", function(event) {
        if (event.pointerId === finger) send(1, event);
    });
    var lift = function(event) {
        if (event.pointerId !== finger) return;
        finger = -1;
        send(2, event);
    };
    canvas.addEventListener("pointerup", lift);
    canvas.addEventListener("pointercancel", lift);
});
// clang-format on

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
    if (host::gHost) {
        host::gHost->onBack(true);
        host::gHost->onBack(false);
    }
}

// phase: 0 down, 1 move, 2 up or cancelled.
extern "C" EMSCRIPTEN_KEEPALIVE void tulaPointer(int phase, int x, int y) {
    if (!host::gHost) {
        return;
    }
    if (phase == 0) {
        host::gHost->onPress(x, y);
    } else if (phase == 1) {
        host::gHost->onDrag(x, y);
    } else {
        host::gHost->onRelease(x, y);
    }
}

namespace host {

void listenToPage(WebHost& host) {
    gHost = &host;
    listenToHistory();
    const char* canvas = kCanvasSelector;
    listenToPointers(canvas);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, onKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_FALSE, onResize);
    emscripten_set_visibilitychange_callback(&host, EM_FALSE, onVisibility);
}

}  // namespace host
