// Cost of one corset-lacing frame: both ropes' links following their handles, one of them dragged (goal: under 0.1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/HouseActivity.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "games/physics/JointSprite.h"
#include "games/physics/UI_shuyao.h"

namespace {

// The static string gives the whole process one folder, however often the benchmark function is
// entered. mkdtemp rewrites the X letters in place, so pattern has to be a writable array; if it
// returns null, /tmp itself is used.
void useScratchDataFolder() {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/tulagala-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        folder = made ? made : "/tmp";
    }
    engine::FileUtils::getInstance().setWritablePath(folder);
}

void runFrames(engine::Director* director, int count) {
    for (int i = 0; i < count; ++i)
        director->mainLoop();
}

// The lacing house with corset 1 chosen and both ropes arrived.
UI_shuyao* lacingWithRopesReady(AppDelegate& app) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    useScratchDataFolder();
    // The seed, the start house and the data folder are set before launching, so they are already
    // in place when the launch code runs.
    app.setRandomSeed(1);
    app.setStartHouse(houseCorset);
    app.applicationDidFinishLaunching();
    runFrames(director, 11 * 60);
    director->queueTouch(engine::EventTouch::EventCode::BEGAN, engine::Vec2(352, 520));
    // One frame runs between the two queued events so that the press and the release fall in
    // different frames.
    runFrames(director, 1);
    director->queueTouch(engine::EventTouch::EventCode::ENDED, engine::Vec2(352, 520));
    runFrames(director, 6 * 60);
    // The cast gives null when another mediator, or none, is running, so the caller gets null both
    // for a wrong house and for ropes that are not ready.
    auto* lacing = dynamic_cast<UI_shuyao*>(HouseActivity::runningMediator());
    return lacing && lacing->getRopesReady() ? lacing : nullptr;
}

}  // namespace

static void BM_LacingFrame(benchmark::State& state) {
    AppDelegate app;
    UI_shuyao* lacing = lacingWithRopesReady(app);
    if (!lacing) {
        state.SkipWithError("the lacing house did not get ready");
        return;
    }
    JointSprite* handle = lacing->getHandle(true);
    // The two points lie about 372 units apart (300 across, 220 up). Switching between them on
    // every iteration gives the links a new distance to follow each time, instead of letting them
    // settle.
    const engine::Vec2 targets[] = {engine::Vec2(300, 300), engine::Vec2(600, 520)};
    int frame = 0;
    for (auto _ : state) {
        // The finger moves the handle every frame; the links follow it.
        handle->setPosition(targets[frame++ % 2]);
        // Calling update directly times the lacing alone, without the rest of the director's loop.
        lacing->update(1.0f / 60);
        benchmark::DoNotOptimize(lacing->getRope(true).front()->getPosition());
    }
    state.counters["links"] = static_cast<double>(lacing->getRope(true).size() + lacing->getRope(false).size());
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_LacingFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
