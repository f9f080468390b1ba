// Frame cost of the action manager: 10,000 nodes, each running a sequence.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

// One frame (input, actions, timers, pool) of 10,000 nodes each running a repeating sequence of a
// move, a scale and a call back.
static void BM_FrameOf10000Sequences(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int calls = 0;
    for (int i = 0; i < 10000; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5, Vec2(10, 0)), ScaleTo::create(0.25, 1.5f), CallFunc::create([&calls] { ++calls; }))));
    }
    director->mainLoop();
    for (auto _ : state) {
        director->mainLoop();
    }
    benchmark::DoNotOptimize(calls);
    director->reset();
}
BENCHMARK(BM_FrameOf10000Sequences)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
