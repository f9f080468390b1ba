// Frame costs of particle effects: stepping and building the quads of full systems.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSystems = 20;

// A fountain of 200 particles with every variance in use: gravity, radial and tangential pulls.
ParticleConfig fountain(EmitterMode mode) {
    ParticleConfig c;
    c.emitterMode = mode;
    c.totalParticles = 200;
    c.life = 1;
    c.lifeVar = 0.2f;
    // Called only after the particle total and the life are set, because it can draw on nothing
    // but what the config holds at that point.
    c.emissionRate = c.defaultEmissionRate();
    c.angle = 90;
    c.angleVar = 30;
    c.speed = 150;
    c.speedVar = 30;
    c.gravity = Vec2(0, -200);
    c.radialAccel = 10;
    c.radialAccelVar = 5;
    c.tangentialAccel = 20;
    c.tangentialAccelVar = 5;
    c.startRadius = 100;
    c.startRadiusVar = 10;
    c.rotatePerSecond = 90;
    c.startSize = 20;
    c.startSizeVar = 5;
    c.endSize = 5;
    c.startColor = Color4F(1, 0.5f, 0.2f, 1);
    c.startColorVar = Color4F(0.1f, 0.1f, 0.1f, 0);
    c.endColor = Color4F(1, 0, 0, 0);
    c.startSpinVar = 90;
    c.endSpin = 180;
    return c;
}

// 20 full systems in a running scene.
std::vector<ParticleSystem*> fullSystems(EmitterMode mode) {
    Director* director = Director::getInstance();
    director->reset();
    // Seeded before any system exists, so the random variances come out the same for each
    // benchmark and each run.
    Random::getInstance().seed(1);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < kSystems; ++i) {
        ParticleSystem* system = ParticleSystem::createWithConfig(fountain(mode));
        system->setPosition(50.0f * i, 300);
        scene->addChild(system);
        systems.push_back(system);
    }
    // 120 frames are two seconds at 60 a second, longer than the longest life of about 1.2 s.
    // Timing therefore starts when early particles have died and been replaced, not while the
    // systems are still filling.
    for (int frame = 0; frame < 120; ++frame)
        director->mainLoop();
    return systems;
}

size_t liveParticles(const std::vector<ParticleSystem*>& systems) {
    size_t live = 0;
    for (const ParticleSystem* system : systems)
        live += system->getParticleCount();
    return live;
}
}  // namespace

// One frame of simulation for 20 systems of 200 particles each (goal: under 0.5 ms).
static void BM_Step20SystemsOf200(benchmark::State& state) {
    auto mode = static_cast<EmitterMode>(state.range(0));
    std::vector<ParticleSystem*> systems = fullSystems(mode);
    for (auto _ : state) {
        for (ParticleSystem* system : systems)
            system->update(kFrame);
    }
    // Read before the reset, which ends the scene that holds the systems. A count near 4,000 (20
    // times 200) shows that they stayed full during the timing.
    state.counters["particles"] = static_cast<double>(liveParticles(systems));
    Director::getInstance()->reset();
}
// One run per emitter mode; the enum travels as an integer and is cast back from range(0).
BENCHMARK(BM_Step20SystemsOf200)
    ->Arg(int(EmitterMode::GRAVITY))
    ->Arg(int(EmitterMode::RADIUS))
    ->Unit(benchmark::kMicrosecond);

// Queuing the quads of the same 20 systems for drawing.
static void BM_Draw20SystemsOf200(benchmark::State& state) {
    std::vector<ParticleSystem*> systems = fullSystems(EmitterMode::GRAVITY);
    NullRenderer renderer;
    // The renderer is handed the scene directly and no director frame runs in the loop, so the
    // particles stand still and every iteration queues the same quads.
    Scene* scene = Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.getQueue().vertices().data());
    }
    // Describes the queue as the last drawScene left it.
    state.counters["vertices"] = static_cast<double>(renderer.getQueue().vertices().size());
    Director::getInstance()->reset();
}
BENCHMARK(BM_Draw20SystemsOf200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
