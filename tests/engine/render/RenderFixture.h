// Render tests: a fresh engine drawing with the GL renderer off screen (EGL surfaceless, llvmpipe
// when headless), small windows, pictures read back and compared with stored golden pictures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace rendertest {

class RenderFixture : public testsupport::EngineFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Sets the window size the next frames draw at.
    void setWindow(int width, int height);
    // Runs one frame (drawing the running scene) and reads it back: rows from the top, straight alpha.
    engine::RefPtr<engine::Image> drawFrame();
    // The pixel at window point (x, y), origin bottom-left.
    static engine::Color4B at(const engine::Image& frame, int x, int y);

    std::unique_ptr<engine::GLRenderer> renderer;
    static std::unique_ptr<engine::OffscreenContext> context;
    static std::string contextError;
};

// An empty image owned by the pointer.
engine::RefPtr<engine::Image> newImage();
// Straight-alpha copy of what a renderer read back from target.
engine::RefPtr<engine::Image> readBack(engine::Renderer& renderer, engine::RenderTarget* target);

// A texture from a function of (x, y), rows from the top; nearest filtering. Autoreleased.
engine::Texture2D* makeTexture(int width, int height, const std::function<engine::Color4B(int, int)>& pixel,
                               bool premultiplied = true);
// 4 x 4: red top-left, green top-right, blue bottom-left, white bottom-right quadrants.
engine::Texture2D* quadrantTexture();

// Channels within tolerance of each other.
bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 2);

// Compares with tests/fixtures/render/NAME.png: a pixel differs when a channel is off by more than 4;
// at most 0.5 % may differ. TULA_UPDATE_GOLDENS=1 writes the golden instead.
::testing::AssertionResult matchesGolden(const engine::Image& image, const std::string& name);

}  // namespace rendertest

namespace engine {
// Prints as (r,g,b,a) in test messages.
std::ostream& operator<<(std::ostream& out, const Color4B& c);
}  // namespace engine
