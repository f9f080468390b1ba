// The slicing game's costs: its frame with 60 live bodies, the swipe's two ray casts, one split of an
// 8-gon, ear clipping of 8 points, and 60 polygon sprites drawn (draw calls reported).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "games/physics/FruitLayer.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/RaycastCallback.h"
#include "games/physics/SliceKinds.h"
#include "games/physics/Triangulate.h"
#include "games/physics/UI_qiesongzi.h"

using namespace engine;

namespace {

// A running scene holding the toss layer (its world made, its throws cancelled) and a game that is
// not on stage, so the game's frame and split can be called alone.
struct SlicingWorld {
    RefPtr<Scene> scene;
    RefPtr<UI_qiesongzi> game;

    // The order matters: the scene must be running before the layer joins it, and the layer's
    // world must exist before its gravity can be set. The director is one shared object, so it is
    // reset first to drop what an earlier benchmark left.
    SlicingWorld() {
        Director* director = Director::getInstance();
        director->reset();
        director->setWinSize(Size(1024, 768));
        scene.reset(Scene::create());
        director->runWithScene(scene.get());
        director->mainLoop();
        FruitLayer* layer = FruitLayer::create();
        scene->addChild(layer);
        layer->stopAllActions();
        // With no gravity the objects stay near where they were put, however many iterations the
        // benchmark runs.
        FruitLayer::runningWorld()->SetGravity(b2Vec2(0, 0));
        game.reset(UI_qiesongzi::create());
        game->fruitLayer = layer;
    }
    // The game goes first, because it points at the layer that the scene holds.
    ~SlicingWorld() {
        game.reset();
        scene.reset();
        Director::getInstance()->reset();
    }

    // count objects of every kind spread over the screen, drifting slowly.
    void throwObjects(int count) {
        for (int i = 0; i < count; ++i) {
            PolygonSprite* sprite = FruitLayer::instance->addSprite(kSliceKinds[static_cast<size_t>(i % 5)].kind);
            // Ten to a row, 95 apart, with rows 110 apart. Object 47 is in column 7 of row 4, at
            // (705, 480). Sixty objects end at (895, 590), inside the 1024 x 768 window; beyond 70
            // the rows would start above its top edge.
            sprite->setPosition(Vec2(static_cast<float>(40 + (i % 10) * 95), static_cast<float>(40 + (i / 10) * 110)));
            sprite->body->SetLinearVelocity(b2Vec2(0.01f * static_cast<float>(i % 3), 0));
        }
        AutoreleasePool::getInstance().clear();
    }
};

void BM_SlicingFrame60Bodies(benchmark::State& state) {
    SlicingWorld world;
    world.throwObjects(60);
    for (auto _ : state) {
        world.game->update(1.0f / 60);
    }
    // Read after the loop, so it tells how many bodies are still in the world once the frames have
    // run.
    state.counters["bodies"] = static_cast<double>(FruitLayer::runningWorld()->GetBodyCount());
}
BENCHMARK(BM_SlicingFrame60Bodies)->Unit(benchmark::kMicrosecond);

void BM_TwoRayCastsThrough60Bodies(benchmark::State& state) {
    SlicingWorld world;
    // The worst case: 60 objects overlapping in one row, every one across the swipe.
    for (int i = 0; i < 60; ++i) {
        FruitLayer::instance->addSprite(kSliceKinds[static_cast<size_t>(i % 5)].kind)
            ->setPosition(Vec2(static_cast<float>(i * 15), 150));
    }
    AutoreleasePool::getInstance().clear();
    // One step before the timing lets the world deal with the newly made bodies. Ray casts do not
    // move anything, so no further step is needed.
    FruitLayer::runningWorld()->Step(0.03f, 8, 1);
    RaycastCallback callback;
    // Along the row and back, as one swipe segment.
    const b2Vec2 a(0, 200.0f / 32);
    // Pixels are divided by 32 to get world units: the line ends at (32, 6.5625), the full width
    // of the window.
    const b2Vec2 b(1024.0f / 32, 210.0f / 32);
    for (auto _ : state) {
        // Box2D reports where a ray enters a shape, not where it leaves, so the second cast runs
        // backwards to find the far side of each object.
        FruitLayer::runningWorld()->RayCast(&callback, a, b);
        FruitLayer::runningWorld()->RayCast(&callback, b, a);
        // The marks are wiped so that each pass starts from the same state; this small loop is
        // part of the measured time.
        for (const auto& sprite : FruitLayer::instance->pieces()) {
            sprite->sliceEntered = false;
            sprite->sliceExited = false;
        }
    }
    // The timed loop ends with the marks wiped, so one more forward cast sets them again for
    // counting. A count below 60 means that the line missed some objects.
    FruitLayer::runningWorld()->RayCast(&callback, a, b);
    int crossed = 0;
    for (const auto& sprite : FruitLayer::instance->pieces()) {
        crossed += sprite->sliceEntered ? 1 : 0;
    }
    state.counters["crossed"] = crossed;
}
BENCHMARK(BM_TwoRayCastsThrough60Bodies)->Unit(benchmark::kMicrosecond);

void BM_SplitAnOctagon(benchmark::State& state) {
    SlicingWorld world;
    for (auto _ : state) {
        // Clearing the old pieces and building a new body are kept out of the measured time; only
        // the split itself runs with the clock on.
        state.PauseTiming();
        while (!FruitLayer::instance->pieces().empty()) {
            FruitLayer::instance->removeSprite(FruitLayer::instance->pieces().back().get());
        }
        PolygonSprite* mud = FruitLayer::instance->addSprite(SliceKind::mud);
        mud->type = SliceKind::piece;
        // The cut is written in by hand, in world units, so no ray cast is needed: it crosses 128
        // pixels and rises by 2, from 60 to 62. Both marks are set as if a swipe had gone right
        // through.
        mud->entryPoint = b2Vec2(0, 60.0f / 32);
        mud->exitPoint = b2Vec2(128.0f / 32, 62.0f / 32);
        mud->sliceEntered = true;
        mud->sliceExited = true;
        // A step empties the broad phase's move buffer, as every game frame does.
        FruitLayer::runningWorld()->Step(0.03f, 8, 1);
        state.ResumeTiming();
        world.game->splitPolygonSprite(mud);
    }
    // Counts what the last split left behind, as the layer is emptied before each one.
    state.counters["pieces"] = static_cast<double>(FruitLayer::instance->pieces().size());
}
BENCHMARK(BM_SplitAnOctagon)->Unit(benchmark::kMicrosecond);

void BM_EarClipping8Points(benchmark::State& state) {
    std::vector<Vector2d> octagon;
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is an eighth of a turn in radians, so the points go counter-clockwise round
        // (64, 64) at radius 60; point 2 is at about (64, 124).
        const float angle = 0.785398f * static_cast<float>(i);
        octagon.push_back({64 + 60 * std::cos(angle), 64 + 60 * std::sin(angle)});
    }
    std::vector<Vector2d> triangles;
    // Eight points give six triangles of three corners, 18 in all. clear() keeps this capacity, so
    // the vector need not grow during the timing.
    triangles.reserve(18);
    for (auto _ : state) {
        triangles.clear();
        Triangulate::Process(octagon, triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
}
BENCHMARK(BM_EarClipping8Points)->Unit(benchmark::kNanosecond);

void BM_Draw60PolygonSprites(benchmark::State& state) {
    std::string error;
    auto context = OffscreenContext::create(&error);
    std::unique_ptr<GLRenderer> renderer = context ? GLRenderer::create(context.get(), &error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The inner block ends the world, and with it the scene's nodes, while the renderer and
        // its context still exist.
        SlicingWorld world;
        world.throwObjects(60);
        // A first frame outside the timing takes the one-time costs of drawing this scene.
        renderer->drawScene(world.scene.get());
        glFinish();
        for (auto _ : state) {
            renderer->drawScene(world.scene.get());
            // GL may queue work and return early; waiting here makes the time cover the finished
            // drawing.
            glFinish();
        }
        state.counters["draw_calls"] = renderer->getFrameStats().drawCalls;
        state.counters["vertices"] = renderer->getFrameStats().vertices;
    }
    renderer.reset();
}
BENCHMARK(BM_Draw60PolygonSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
