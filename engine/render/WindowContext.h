// A window with a GL ES 2 context, through SDL2, for the desktop host.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GLContext.h"

struct SDL_Window;

namespace engine {

class WindowContext : public GLContext {
public:
    // Opens a fixed-size window of width x height pixels with RGBA8, depth 24 and stencil 8.
    // SDL's video subsystem must be initialised. Null on failure; error then says why.
    static std::unique_ptr<WindowContext> create(const std::string& title, int width, int height,
                                                 std::string* error = nullptr);
    ~WindowContext() override;

    bool isOffscreen() const override { return false; }
    Size getDrawableSize() const override;
    void present() override;
    SDL_Window* getWindow() const { return _window; }

protected:
    bool bind() override;

private:
    WindowContext() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
