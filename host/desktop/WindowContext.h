// A window with a GL ES 2 context, through SDL2, for the desktop host.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GLContext.h"

struct SDL_Window;

namespace host {

class WindowContext : public engine::GLContext {
public:
    struct Options {
        std::string title;
        int width = 1024;
        int height = 768;
        bool fullscreen = false;
    };
    // Opens a resizable window of width x height pixels (or full screen) with RGBA8, depth 24 and
    // stencil 8. SDL's video subsystem must be initialised. Null on failure; error then says why.
    static std::unique_ptr<WindowContext> create(const Options& options, std::string* error = nullptr);
    ~WindowContext() override;

    bool isOffscreen() const override { return false; }
    engine::Size getDrawableSize() const override;
    void present() override;
    SDL_Window* getWindow() const { return _window; }

    // Full screen on the window's display at the desktop's resolution, or back to a window.
    bool setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // The window's size in screen coordinates (mouse positions are given in these).
    engine::Size getWindowSize() const;

protected:
    bool bind() override;

private:
    WindowContext() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace host
