// Drawing costs: a full 1024 x 768 frame of sprites on the GPU (llvmpipe when headless), and the
// CPU side of building the command list.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

RefPtr<Texture2D> makePicture(uint8_t red) {
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        // i counts bytes, so green rises by 4 a row: the first pixel of row 1 has i = 256 and gets
        // 4. The largest i, 16380, gives 255 and still fits a byte.
        rgba[i + 1] = static_cast<uint8_t>(i / 64);
        rgba[i + 2] = 200;
        // Every seventh pixel, starting with the first, is half transparent, so the picture is not
        // fully opaque.
        rgba[i + 3] = (i / 4) % 7 ? 255 : 128;
    }
    auto* texture = new Texture2D();
    texture->initWithData(rgba.data(), 64, 64, true);
    RefPtr<Texture2D> owned(texture);
    // Drops the reference from new once the RefPtr holds its own, so the returned RefPtr is the
    // sole owner.
    texture->release();
    return owned;
}

// count sprites of 64 x 64 spread over a 1024 x 768 window, turned and scaled a little; every
// fadedEvery-th one at half opacity (0: none).
RefPtr<Scene> spriteScene(int count, const std::vector<Texture2D*>& textures, int fadedEvery = 0) {
    Director* director = Director::getInstance();
    director->reset();
    director->setWinSize(Size(1024, 768));
    RefPtr<Scene> scene(Scene::create());
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[static_cast<size_t>(i) % textures.size()]);
        sprite->setPosition(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768));
        sprite->setRotation(static_cast<float>(i % 360));
        sprite->setScale(0.5f + static_cast<float>(i % 10) / 10);
        if (fadedEvery > 0 && i % fadedEvery == 0)
            sprite->setOpacity(128);
        scene->addChild(sprite);
    }
    AutoreleasePool::getInstance().clear();
    return scene;
}

// One frame drawn and finished on the GPU, textures already uploaded.
void BM_DrawFrame(benchmark::State& state) {
    std::string error;
    auto context = OffscreenContext::create(&error);
    std::unique_ptr<GLRenderer> renderer = context ? GLRenderer::create(context.get(), &error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    RefPtr<Texture2D> a = makePicture(40), b = makePicture(220);
    std::vector<Texture2D*> textures{a.get()};
    if (state.range(1) == 2)
        textures.push_back(b.get());
    RefPtr<Scene> scene = spriteScene(static_cast<int>(state.range(0)), textures, static_cast<int>(state.range(2)));
    renderer->drawScene(scene.get());
    glFinish();
    for (auto _ : state) {
        renderer->drawScene(scene.get());
        glFinish();
    }
    state.counters["draw_calls"] = renderer->getFrameStats().drawCalls;
    state.counters["vertices"] = renderer->getFrameStats().vertices;
    scene.reset();
    Director::getInstance()->reset();
    renderer.reset();
}
// Arguments: sprites, textures (alternating), every how many sprites one is faded (0: none).
BENCHMARK(BM_DrawFrame)
    ->Args({500, 1, 0})
    ->Args({500, 2, 0})
    ->Args({500, 1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Visiting the scene and building the batched command list, with no GL work.
void BM_BuildCommandList(benchmark::State& state) {
    RefPtr<Texture2D> a = makePicture(40);
    // The temporary texture list lasts only for this call, which is enough because spriteScene
    // does not keep it.
    RefPtr<Scene> scene = spriteScene(static_cast<int>(state.range(0)), {a.get()});
    NullRenderer renderer;
    for (auto _ : state) {
        renderer.drawScene(scene.get());
        benchmark::DoNotOptimize(renderer.getQueue().vertices().data());
    }
    // Taken from the last frame; with a single texture it shows how far the sprites were batched.
    state.counters["draw_calls"] = renderer.getFrameStats().drawCalls;
    scene.reset();
    Director::getInstance()->reset();
}
BENCHMARK(BM_BuildCommandList)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
