// Cost of building and replacing a house once its pictures are cached (goal: under 5 ms a change).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"

namespace {}  // namespace

// replaceLayer: the old house's layers go and the same house is built again.
static void BM_ReplaceHouse(benchmark::State& state) {
    const auto house = static_cast<houseType>(state.range(0));
    AppDelegate app;
    bench::startAt(app, house);
    GameScene::gameScene->replaceLayer();  // caches the pictures
    for (auto _ : state) {
        GameScene::gameScene->replaceLayer();
        engine::AutoreleasePool::getInstance().clear();
    }
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_ReplaceHouse)
    ->Arg(houseStreetReturn)
    ->Arg(houseTable)
    ->Arg(houseDressUp)
    ->Arg(houseAlbum)
    ->Unit(benchmark::kMicrosecond);

// A whole normal loading, frame by frame: curtain, replace, curtain down (3.7 s of game time).
static void BM_NormalLoadingFrames(benchmark::State& state) {
    AppDelegate app;
    bench::startAt(app, houseTable);
    engine::Director* director = engine::Director::getInstance();
    int houses = 0;
    const int sink = engine::Trace::addSink(
        [&houses](const std::string& line) { houses += line.find(" house ") != std::string::npos ? 1 : 0; });
    for (auto _ : state) {
        GameScene::setLoading(GameScene::gameScene, houseTable, 0, false);
        for (int frame = 0; frame < 3.8 * 60; ++frame)
            director->mainLoop();
    }
    engine::Trace::removeSink(sink);
    state.counters["houses"] = benchmark::Counter(houses, benchmark::Counter::kAvgIterations);
    director->reset();
}
BENCHMARK(BM_NormalLoadingFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
