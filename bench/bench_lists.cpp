// Cost of filling an item list of 10 icons (the dress list) and running its first frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "mediators/ListMediator.h"
#include "mediators/UI_List.h"

namespace {

UI_List* addList() {
    UI_List* list = UI_List::create("dressup_jiazi.csb", "right_center", 0);
    GameScene::gameScene->addChild(list);
    return list;
}

}  // namespace

// A fresh panel each time: the layout, ten cells with their badges, the row, and one frame drawn
// (visited and recorded as the GL renderer would, without a GL context).
static void BM_FillTenIconListAndFirstFrame(benchmark::State& state) {
    AppDelegate app;
    bench::startAt(app, houseTangram);  // a house without lists of its own
    engine::NullRenderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);
    addList()->initListContent(listDress, false, nullptr);  // caches the pictures
    size_t icons = 0;
    for (auto _ : state) {
        UI_List* list = addList();
        list->initListContent(listDress, false, nullptr);
        engine::Director::getInstance()->mainLoop();
        state.PauseTiming();
        icons = list->getRow() ? list->getRow()->getIcons().size() : 0;
        list->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["icons"] = static_cast<double>(icons);
    state.counters["draw_calls"] = renderer.getLastStats().drawCalls;
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_FillTenIconListAndFirstFrame)->Unit(benchmark::kMicrosecond);

// Filling again an area that already shows a list (the row is replaced), without the frame.
static void BM_RefillTenIconList(benchmark::State& state) {
    AppDelegate app;
    bench::startAt(app, houseTangram);  // a house without lists of its own
    UI_List* list = addList();
    list->initListContent(listDress, false, nullptr);
    for (auto _ : state) {
        list->initListContent(listDress, false, nullptr);
        engine::AutoreleasePool::getInstance().clear();
    }
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_RefillTenIconList)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
