// A WebGL 1 context (GL ES 2) on a canvas of the page, for the browser host.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GLContext.h"

namespace engine {

class CanvasContext : public GLContext {
public:
    // selector names the canvas ("#canvas"). RGBA8 with depth and stencil, no antialiasing.
    // Null when the browser gives no WebGL context; error then says why.
    static std::unique_ptr<CanvasContext> create(const std::string& selector, std::string* error = nullptr);
    ~CanvasContext() override;

    bool isOffscreen() const override { return false; }
    // The canvas's pixel size (its drawing buffer).
    Size getDrawableSize() const override;
    // Sets the canvas's pixel size.
    void setDrawableSize(int width, int height);

protected:
    bool bind() override;

private:
    CanvasContext() = default;

    std::string _selector;
    int _context = 0;
};

// Makes a WebGL 1 context on the canvas; 0 on failure. Shared with the off-screen context.
int createWebGLContext(const std::string& selector, std::string* error);

}  // namespace engine
