// Cost of taking one picture of a house at 1024 x 768 (goal: under one frame, 16 ms, on llvmpipe), and
// of the press that saves it (goal: under 8 ms; the file is written in the background).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/PrintScreen.h"
#include "app/PrintScreenManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTexture.h"

namespace {

void startAt(AppDelegate& app, houseType house, float width = 1024, float height = 768) {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setWinSize(engine::Size(width, height));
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

// The save press on a menu panel's picture at W x H: what the frame of the press costs (asking for
// the path, reading the picture back, and the PNG where it is written at once). The host call 0.4 s
// later, which waits for a file still being written, runs outside the timing.
static void BM_SavePress(benchmark::State& state) {
    const std::string path = "/tmp/tulagala-bench-photo-" + std::to_string(getpid()) + ".png";
    engine::HostBridge::getInstance()->offerTextMethod(engine::HostBridge::kActivityClass, "getSDPictures",
                                                       [path] { return path; });
    PrintScreen::isAlbum = false;
    AppDelegate app;
    startAt(app, houseAlbum, static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    PrintScreenManager* manager = PrintScreenManager::getInstance();
    manager->printScreen();
    for (auto _ : state) {
        manager->_isSaved = false;
        manager->savePrintScreen();
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) {
            engine::Director::getInstance()->mainLoop();
        }
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    engine::HostBridge::getInstance()->withdrawMethod(engine::HostBridge::kActivityClass, "getSDPictures");
    std::remove(path.c_str());
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_SavePress)->Args({1024, 768})->Args({4096, 3072})->Unit(benchmark::kMillisecond);

// The worker's part of a save: the picture of the album read back, made straight, encoded and
// written under a temporary name, waited for whole. The host call 0.4 s after the press waits for
// what of this is left; "bytes" is the file's size.
static void BM_PhotoFileWrite(benchmark::State& state) {
    const std::string path = "/tmp/tulagala-bench-photo-file-" + std::to_string(getpid()) + ".png";
    PrintScreen::isAlbum = false;
    AppDelegate app;
    startAt(app, houseAlbum, static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    engine::RenderTexture* picture = PrintScreenManager::getInstance()->printScreen();
    for (auto _ : state) {
        std::unique_ptr<engine::PngFileWrite> write = picture->saveToFileInBackground(path);
        if (!write || !write->finish()) {
            state.SkipWithError("the photo was not written");
            break;
        }
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file) {
        std::fseek(file, 0, SEEK_END);
        state.counters["bytes"] = static_cast<double>(std::ftell(file));
        std::fclose(file);
    }
    std::remove(path.c_str());
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_PhotoFileWrite)->Args({1024, 768})->Args({4096, 3072})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
