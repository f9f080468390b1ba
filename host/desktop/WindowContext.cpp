/*
 * Opens an SDL window with a GL ES 2 context and presents it to the engine as a GLContext.
 * Creation runs in a fixed order: hints and attributes, window, context, then making the context
 * current. A failure part way destroys the half-built object, and the destructor copes with
 * whichever pieces are missing.
 */
#include "host/desktop/WindowContext.h"

#include <SDL.h>

namespace host {

namespace {

// SDL uses these values when it creates the window and the context, so setting them afterwards
// would not change either.
void setAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<WindowContext> WindowContext::create(const Options& options, std::string* error) {
    // The renderer calls GL ES through libGLESv2, which EGL serves.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    setAttributes();
    // From here the object owns what is opened, so each early return below cleans up without code
    // of its own.
    std::unique_ptr<WindowContext> result(new WindowContext());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    result->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!result->_window) {
        // The caller may pass no error string, so it is tested before each write.
        if (error)
            *error = std::string("SDL_CreateWindow: ") + SDL_GetError();
        return nullptr;
    }
    result->_context = SDL_GL_CreateContext(result->_window);
    if (!result->_context) {
        if (error)
            *error = std::string("SDL_GL_CreateContext: ") + SDL_GetError();
        return nullptr;
    }
    // Asks for buffer swaps to wait for the screen's refresh. The result is not checked, so a
    // driver that refuses does not stop the window from opening. SDL has already made the new
    // context current, which this call needs.
    SDL_GL_SetSwapInterval(1);
    if (!result->makeCurrent()) {
        if (error)
            *error = std::string("SDL_GL_MakeCurrent: ") + SDL_GetError();
        return nullptr;
    }
    return result;
}

WindowContext::~WindowContext() {
    // The context is deleted before the window it was made for.
    forgetCurrent();
    if (_context) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
}

// Asked from SDL at each call, in pixels, so a resize or a change to full screen shows in the next
// answer.
engine::Size WindowContext::getDrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

bool WindowContext::setFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

// SDL's desktop full screen flag contains the plain full screen bit, so this one test covers both
// kinds.
bool WindowContext::isFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

engine::Size WindowContext::getWindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

// With the swap interval of 1 in force, this can block until the next refresh and so paces the
// caller.
void WindowContext::present() { SDL_GL_SwapWindow(_window); }

bool WindowContext::bind() { return SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) == 0; }

}  // namespace host
