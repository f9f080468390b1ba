#include "engine/render/SharedOffscreenRenderer.h"

#include <memory>

#include "engine/platform/BackgroundTask.h"
#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GridMesh.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct SharedOffscreen {
    bool tried = false;
    std::string error;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<GLRenderer> renderer;
    // Owns context, renderer and error while it runs.
    std::unique_ptr<BackgroundTask> preparing;
};

// Lives as long as the process: tearing GL down among the exit handlers would race the
// driver's own.
SharedOffscreen& shared() {
    static SharedOffscreen* instance = new SharedOffscreen();
    return *instance;
}

constexpr int kWarmUpSide = 8;

// A quad over the warm-up target, in its own space.
void drawQuad(GLRenderer& renderer, Texture2D* texture, const BlendFunc& blend) {
    const float s = static_cast<float>(kWarmUpSide);
    const Color4B white(255, 255, 255, 255);
    const Vertex vertices[] = {{Vec2(0, 0), white, Vec2(0, 1)},
                               {Vec2(s, 0), white, Vec2(1, 1)},
                               {Vec2(0, s), white, Vec2(0, 0)},
                               {Vec2(s, s), white, Vec2(1, 0)}};
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    Triangles quad;
    quad.vertices = vertices;
    quad.vertexCount = 4;
    quad.indices = indices;
    quad.indexCount = 6;
    renderer.drawTriangles(texture, blend, quad, AffineTransform::IDENTITY);
}

// One small drawing with each kind the game's pictures use: textured and plain quads in each blend,
// both filters and wraps, clipping with and without an alpha test, a grid, and a read-back.
void warmUp(GLRenderer& renderer) {
    const uint8_t pixels[2 * 2 * 4] = {255, 255, 255, 255, 0, 0, 0, 0, 128, 128, 128, 128, 255, 0, 0, 255};
    Texture2D linear;
    linear.initWithData(pixels, 2, 2, true);
    Texture2D nearest;
    nearest.initWithData(pixels, 2, 2, true);
    nearest.setFilter(Texture2D::Filter::NEAREST);
    Texture2D repeated;
    repeated.initWithData(pixels, 2, 2, true);
    repeated.setWrap(Texture2D::Wrap::REPEAT);

    RenderTarget target;
    target.init(kWarmUpSide, kWarmUpSide);
    target.setSharesDepthStencil(true);
    const Color4F clear(0, 0, 0, 0);
    renderer.beginTarget(&target, &clear);
    for (const BlendFunc& blend : {BlendFunc::ALPHA_PREMULTIPLIED, BlendFunc::ALPHA_NON_PREMULTIPLIED,
                                   BlendFunc::ADDITIVE, BlendFunc::DISABLE}) {
        drawQuad(renderer, &linear, blend);
        drawQuad(renderer, nullptr, blend);
    }
    drawQuad(renderer, &nearest, BlendFunc::ALPHA_PREMULTIPLIED);
    drawQuad(renderer, &repeated, BlendFunc::ALPHA_PREMULTIPLIED);
    for (const float threshold : {1.0f, 0.5f}) {
        for (const bool inverted : {false, true}) {
            renderer.beginClip(threshold, inverted);
            drawQuad(renderer, &linear, BlendFunc::ALPHA_PREMULTIPLIED);
            renderer.beginClipContent();
            drawQuad(renderer, &linear, BlendFunc::ALPHA_PREMULTIPLIED);
            renderer.endClip();
        }
    }
    renderer.beginGrid();
    drawQuad(renderer, &linear, BlendFunc::ALPHA_PREMULTIPLIED);
    renderer.endGrid(GridMesh::makeRegular(Rect(0, 0, kWarmUpSide, kWarmUpSide), 2, 2), AffineTransform::IDENTITY);
    renderer.endTarget();
    Image readBack;
    renderer.readPixels(&target, &readBack);
}

void make(SharedOffscreen& s, bool warm) {
    s.context = OffscreenContext::create(&s.error);
    if (s.context) {
        s.renderer = GLRenderer::create(s.context.get(), &s.error);
    }
    if (s.renderer && warm) {
        warmUp(*s.renderer);
    }
}

}  // namespace

void prepareSharedOffscreenRenderer() {
    SharedOffscreen& s = shared();
    // Without a thread of its own the preparation would only move the wait to start-up.
    if (s.tried || !BackgroundTask::runsApart()) {
        return;
    }
    s.tried = true;
    s.preparing = std::make_unique<BackgroundTask>([&s] {
        make(s, true);
        // Free for the thread that draws with it.
        if (s.context) {
            s.context->release();
        }
    });
}

void waitForSharedOffscreenRenderer() {
    SharedOffscreen& s = shared();
    if (s.preparing) {
        s.preparing->wait();
        s.preparing.reset();
    }
}

GLRenderer* sharedOffscreenRenderer(std::string* error) {
    SharedOffscreen& s = shared();
    if (!s.tried) {
        s.tried = true;
        make(s, false);
    }
    waitForSharedOffscreenRenderer();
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
