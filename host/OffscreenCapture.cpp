#include <memory>

#include "engine/platform/Director.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "host/FrameCapture.h"

namespace host {

namespace {

// Draws the running scene with its own EGL surfaceless context, made on the first capture. The
// game's frames stay undrawn: only snapshots pay for drawing.
class EglCapture : public FrameCapture {
public:
    ~EglCapture() override {
        _renderer.reset();
        _context.reset();
    }

    bool capture(const std::string& path, std::string* error) override {
        if (!ready(error)) {
            return false;
        }
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            *error = "no running scene";
            return false;
        }
        return engine::writeSnapshot(*_renderer, scene, path, error);
    }

private:
    bool ready(std::string* error) {
        if (_renderer) {
            return true;
        }
        if (!_context) {
            _context = engine::OffscreenContext::create(error);
        }
        if (_context) {
            _renderer = engine::GLRenderer::create(_context.get(), error);
        }
        return _renderer != nullptr;
    }

    std::unique_ptr<engine::OffscreenContext> _context;
    std::unique_ptr<engine::GLRenderer> _renderer;
};

}  // namespace

std::unique_ptr<FrameCapture> makeOffscreenCapture() {
    return std::make_unique<EglCapture>();
}

}  // namespace host
