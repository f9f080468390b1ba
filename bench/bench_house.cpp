// Cost of changing house: the build of a house whose pictures are cached (warm), and a whole change
// from another house with empty caches (cold): the build frame and the curtain frames before it.
// Goals: warm under 0.5 ms, a cold build under 10 ms, no curtain frame over 8 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/HouseTable.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"

namespace {

// Every house of the table, as the benchmark's argument.
void everyHouse(benchmark::internal::Benchmark* benchmark) {
    for (const HouseRecord& house : HouseTable::records()) {
        benchmark->Arg(house.number);
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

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
BENCHMARK(BM_ReplaceHouse)->Apply(everyHouse)->Unit(benchmark::kMicrosecond);

// A normal loading into the house from a fresh start elsewhere (the street, or for the street's own
// houses the silhouettes), frame by frame; the time is the build frame's, curtain_ms the longest
// frame of the curtain before it, after_ms the longest of the 3 s after it (the maze's map).
static void BM_ColdHouseChange(benchmark::State& state) {
    const auto house = static_cast<houseType>(state.range(0));
    const bool streetHouse = house == houseLogo || house == houseStreet || house == houseStreetReturn;
    const houseType from = streetHouse ? houseSilhouette : houseStreetReturn;
    AppDelegate app;
    engine::Director* director = engine::Director::getInstance();
    bool built = false;
    double curtainWorst = 0;
    double afterWorst = 0;
    for (auto _ : state) {
        bench::startAt(app, from, 30);
        const int sink = engine::Trace::addSink(
            [&built](const std::string& line) { built = built || line.find(" house ") != std::string::npos; });
        built = false;
        GameScene::setLoading(GameScene::gameScene, house, 0, false);
        double buildMs = 0;
        for (int frame = 0; frame < 3 * 60 && buildMs == 0; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            director->mainLoop();
            const double spent = millisecondsSince(start);
            if (built) {
                buildMs = spent;
            } else {
                curtainWorst = std::max(curtainWorst, spent);
            }
        }
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            director->mainLoop();
            afterWorst = std::max(afterWorst, millisecondsSince(start));
        }
        engine::Trace::removeSink(sink);
        state.SetIterationTime(buildMs / 1000);
    }
    state.counters["curtain_ms"] = curtainWorst;
    state.counters["after_ms"] = afterWorst;
    director->reset();
}
BENCHMARK(BM_ColdHouseChange)->Apply(everyHouse)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
