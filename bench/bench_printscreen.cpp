// Cost of taking one picture of a house at 1024 x 768 (goal: under one frame, 16 ms, on llvmpipe).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/PrintScreen.h"
#include "app/PrintScreenManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

namespace {

void startAt(AppDelegate& app, houseType house) {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setWinSize(engine::Size(1024, 768));
    bench::useScratchDataFolder();
    app.setRandomSeed(1);
    app.setStartHouse(house);
    app.applicationDidFinishLaunching();
    for (int i = 0; i < 90; ++i) {
        engine::Director::getInstance()->mainLoop();
    }
}

}  // namespace

// printScreen as the menu's panel takes it (the picture reused); with a read-back the GL work is
// waited for, so the time is all of it.
static void BM_PrintScreen(benchmark::State& state) {
    const bool readBack = state.range(1) != 0;
    PrintScreen::isAlbum = false;
    AppDelegate app;
    startAt(app, static_cast<houseType>(state.range(0)));
    PrintScreenManager* manager = PrintScreenManager::getInstance();
    manager->printScreen();
    for (auto _ : state) {
        engine::RenderTexture* picture = manager->printScreen();
        if (readBack) {
            benchmark::DoNotOptimize(picture->newImage()->getPixel(0, 0));
        }
        engine::AutoreleasePool::getInstance().clear();
    }
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_PrintScreen)
    ->Args({houseAlbum, 0})
    ->Args({houseAlbum, 1})
    ->Args({houseStreetReturn, 0})
    ->Args({houseStreetReturn, 1})
    ->Unit(benchmark::kMillisecond);

// An album picture: a new render texture each time.
static void BM_PrintScreenForAlbum(benchmark::State& state) {
    AppDelegate app;
    startAt(app, houseAlbum);
    PrintScreen::isAlbum = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrintScreenManager::getInstance()->printScreen()->newImage()->getPixel(0, 0));
        engine::AutoreleasePool::getInstance().clear();
    }
    PrintScreen::isAlbum = false;
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_PrintScreenForAlbum)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
