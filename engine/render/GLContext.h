// A GL ES 2 context the renderer draws with: off screen (EGL surfaceless) or in a window the host
// opens (the desktop host's is host/desktop/WindowContext).
#pragma once

#include "engine/base/Size.h"

namespace engine {

class GLContext {
public:
    GLContext() = default;
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;
    virtual ~GLContext();

    // Makes this the thread's current context; cheap when it already is.
    bool makeCurrent();
    // Shows the frame (a window swaps its buffers; off screen does nothing).
    virtual void present() {}
    // Off-screen contexts have no default framebuffer: the renderer draws frames into its own target.
    virtual bool isOffscreen() const = 0;
    // Size of the default framebuffer in pixels; zero when off screen.
    virtual Size getDrawableSize() const { return Size(); }
    // The context made current last through makeCurrent, or null.
    static GLContext* current() { return _current; }

protected:
    virtual bool bind() = 0;
    // Subclasses call this when they destroy their context.
    void forgetCurrent();

private:
    static GLContext* _current;
};

// What the host asks for; the renderer works with any of them.
enum class ContextKind { NONE, OFFSCREEN, WINDOW };

}  // namespace engine
