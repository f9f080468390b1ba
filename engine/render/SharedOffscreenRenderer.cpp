/*
 * Chooses the renderer for off-screen pictures and builds the shared fallback on demand. The
 * director's renderer is asked for on every call, so one set later takes over from the fallback.
 * The fallback's context, renderer and error text live in one process-wide record.
 */
#include "engine/render/SharedOffscreenRenderer.h"

#include <memory>

#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"

namespace engine {

namespace {

// The renderer is given a plain pointer to the context, so the context is declared first and would
// outlive it.
struct SharedOffscreen {
    bool tried = false;
    std::string error;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<GLRenderer> renderer;
};

// Lives as long as the process: tearing GL down among the exit handlers would race the
// driver's own.
SharedOffscreen& shared() {
    static SharedOffscreen* instance = new SharedOffscreen();
    return *instance;
}

}  // namespace

GLRenderer* sharedOffscreenRenderer(std::string* error) {
    SharedOffscreen& s = shared();
    if (!s.tried) {
        // Set before the attempt, so a failure is not retried; its text is kept and handed to
        // later callers as well.
        s.tried = true;
        s.context = OffscreenContext::create(&s.error);
        if (s.context) {
            s.renderer = GLRenderer::create(s.context.get(), &s.error);
        }
    }
    if (!s.renderer && error) {
        *error = s.error;
    }
    return s.renderer.get();
}

Renderer* pictureRenderer() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    return renderer ? renderer : sharedOffscreenRenderer();
}

}  // namespace engine
