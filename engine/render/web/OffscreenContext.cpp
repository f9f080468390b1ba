// The browser's off-screen context: WebGL on a canvas of its own that the page never shows.
#include "engine/render/OffscreenContext.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/render/web/CanvasContext.h"

namespace engine {

namespace {

constexpr const char* kCanvasId = "tula-offscreen";

EM_JS(void, addHiddenCanvas, (const char* id), {
    var name = UTF8ToString(id);
    if (!document.getElementById(name)) {
        var canvas = document.createElement("canvas");
        canvas.id = name;
        canvas.width = 1;
        canvas.height = 1;
        canvas.style.display = "none";
        document.body.appendChild(canvas);
    }
});

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string* error) {
    addHiddenCanvas(kCanvasId);
    int context = createWebGLContext(std::string("#") + kCanvasId, error);
    if (!context) {
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->_context = reinterpret_cast<void*>(static_cast<intptr_t>(context));
    if (!result->makeCurrent()) {
        if (error) {
            *error = "the off-screen WebGL context could not be made current";
        }
        return nullptr;
    }
    return result;
}

OffscreenContext::~OffscreenContext() { destroy(); }

void OffscreenContext::destroy() {
    forgetCurrent();
    if (_context) {
        emscripten_webgl_destroy_context(
            static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(_context)));
    }
    // The browser has no display to let go of.
    _context = nullptr;
    _display = nullptr;
}

// The browser has one thread: there is no other to hand the context to.
void OffscreenContext::release() {}

bool OffscreenContext::bind() {
    auto handle = static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(_context));
    return emscripten_webgl_make_context_current(handle) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace engine
