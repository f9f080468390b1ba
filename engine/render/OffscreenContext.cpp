/*
 * Sets up an OpenGL ES 2 context that has no window or surface, and takes it down again. Creation
 * goes from display to API, config and context and ends with the context current; the first step
 * that fails is named in the error text and yields null. A non-null display marks an object that
 * still has something to tear down. Whenever the context is unbound here, the base class's record
 * of the current context is cleared with it.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace engine {

namespace {

void setError(std::string* error, const char* step) {
    if (error) {
        char text[96];
        // eglGetError reports on this thread's latest EGL call, so setError has to run straight
        // after the step that failed.
        std::snprintf(text, sizeof text, "%s failed (EGL error 0x%x)", step, static_cast<unsigned>(eglGetError()));
        *error = text;
    }
}

EGLDisplay surfacelessDisplay() {
    // An extension function has to be looked up at run time, and the pointer checked before it is
    // called.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return EGL_NO_DISPLAY;
    }
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// RGBA8 with depth 24 and stencil 8, as start-up asks; render targets carry their own buffers.
EGLConfig chooseConfig(EGLDisplay display) {
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be tested as well.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count == 0) {
        return nullptr;
    }
    return config;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string* error) {
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        setError(error, "eglGetPlatformDisplayEXT(surfaceless)");
        return nullptr;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        setError(error, "eglInitialize");
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    // From here on an early return is cleaned up by the destructor, which skips a context that is
    // still null.
    result->_display = display;
    // eglCreateContext makes a context for the API bound to this thread, so this has to come
    // first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        setError(error, "eglBindAPI");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = chooseConfig(display);
    // A null config is passed on as it is; EGL takes it for "no config" where it supports such
    // contexts, and otherwise the failure shows up here.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        setError(error, "eglCreateContext");
        return nullptr;
    }
    // Stored before makeCurrent because bind() reads it, and so that the destructor frees it if
    // that step fails.
    result->_context = context;
    if (!result->makeCurrent()) {
        setError(error, "eglMakeCurrent");
        return nullptr;
    }
    return result;
}

OffscreenContext::~OffscreenContext() { destroy(); }

void OffscreenContext::destroy() {
    if (!_display) {
        return;
    }
    // EGL puts off destroying a context that is current, so it is unbound first.
    if (current() == this) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        forgetCurrent();
    }
    if (_context) {
        eglDestroyContext(_display, _context);
    }
    // The display is shared by every context of the process; EGL keeps it initialised.
    _context = nullptr;
    _display = nullptr;
}

void OffscreenContext::release() {
    // Does nothing when another context is current. The context itself is kept and can be made
    // current again later.
    if (_display && current() == this) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        forgetCurrent();
    }
}

bool OffscreenContext::bind() {
    // With no surface there is no default framebuffer, so drawing needs a framebuffer object.
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(_context)) == EGL_TRUE;
}

}  // namespace engine
