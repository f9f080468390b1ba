/*
 * Makes WebGL 1 contexts on canvases found by selector and wraps one as a GLContext. create makes
 * the context, stores its handle with the selector, then makes it current. The handle serves
 * binding and destruction, while the selector serves reading and setting the canvas size.
 */
#include "engine/render/web/CanvasContext.h"

#include <emscripten/html5.h>

namespace engine {

int createWebGLContext(const std::string& selector, std::string* error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = true;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    // Kept after the frame is shown, so a snapshot or a page screenshot reads what was drawn.
    attributes.preserveDrawingBuffer = true;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (context <= 0 && error) {
        *error = "no WebGL context on " + selector + " (error " + std::to_string(static_cast<int>(context)) + ")";
    }
    // Failures arrive as zero or negative handles; folding them all into 0 lets callers test with
    // a plain !context.
    return context > 0 ? static_cast<int>(context) : 0;
}

std::unique_ptr<CanvasContext> CanvasContext::create(const std::string& selector, std::string* error) {
    int context = createWebGLContext(selector, error);
    if (!context) {
        return nullptr;
    }
    std::unique_ptr<CanvasContext> result(new CanvasContext());
    result->_selector = selector;
    result->_context = context;
    // From here the object owns the handle, so returning null on failure also destroys the context
    // through the destructor.
    if (!result->makeCurrent()) {
        if (error) {
            *error = "the WebGL context on " + selector + " could not be made current";
        }
        return nullptr;
    }
    return result;
}

CanvasContext::~CanvasContext() {
    forgetCurrent();
    if (_context) {
        emscripten_webgl_destroy_context(_context);
    }
}

bool CanvasContext::bind() { return emscripten_webgl_make_context_current(_context) == EMSCRIPTEN_RESULT_SUCCESS; }

Size CanvasContext::getDrawableSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(_selector.c_str(), &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

// Resizing a canvas clears its drawing buffer, so the content has to be drawn again afterwards.
void CanvasContext::setDrawableSize(int width, int height) {
    emscripten_set_canvas_element_size(_selector.c_str(), width, height);
}

}  // namespace engine
