#include <memory>

#include "engine/platform/Director.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/SharedOffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "host/FrameCapture.h"

namespace host {

namespace {

// Draws the running scene with the engine's shared off-screen renderer (render textures the game
// drew headless live there too). The game's frames stay undrawn: only
// snapshots pay for drawing.
class EglCapture : public FrameCapture {
public:
    // A script that draws has the renderer made in the background from its start (ScenarioRunner), so
    // that neither the first snapshot nor the game's first photo waits for it.
    ~EglCapture() override { engine::waitForSharedOffscreenRenderer(); }

    bool capture(const std::string& path, std::string* error) override {
        engine::GLRenderer* renderer = engine::sharedOffscreenRenderer(error);
        if (!renderer) {
            return false;
        }
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            *error = "no running scene";
            return false;
        }
        return engine::writeSnapshot(*renderer, scene, path, error);
    }
};

}  // namespace

std::unique_ptr<FrameCapture> makeOffscreenCapture() { return std::make_unique<EglCapture>(); }

}  // namespace host
