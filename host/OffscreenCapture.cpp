#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "host/FrameCapture.h"

namespace host {

namespace {

class OffscreenCapture : public FrameCapture {
public:
    ~OffscreenCapture() override {
        // The renderer needs its context while it frees its GL objects.
        _renderer.reset();
        _context.reset();
    }

    bool capture(const std::string& path, std::string* error) override {
        if (!ensureRenderer(error)) {
            return false;
        }
        auto* director = engine::Director::getInstance();
        if (!director->getRunningScene()) {
            *error = "there is no scene to draw yet";
            return false;
        }
        return writeFramePicture(*_renderer, director->getRunningScene(), nullptr, director->getWinSize(), path,
                                 error);
    }

private:
    bool ensureRenderer(std::string* error) {
        if (_renderer) {
            return true;
        }
        std::string why;
        _context = engine::OffscreenContext::create(&why);
        if (_context) {
            _renderer = engine::GLRenderer::create(_context.get(), &why);
        }
        if (!_renderer) {
            *error = "no off-screen GL context: " + why;
            _context.reset();
            return false;
        }
        return true;
    }

    std::unique_ptr<engine::OffscreenContext> _context;
    std::unique_ptr<engine::GLRenderer> _renderer;
};

}  // namespace

std::unique_ptr<FrameCapture> makeOffscreenCapture() {
    return std::make_unique<OffscreenCapture>();
}

}  // namespace host
