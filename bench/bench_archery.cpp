// Cost of one archery frame step with an arrow in flight and every hit test (goal: under 0.1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "BenchApp.h"
#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/HouseActivity.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "games/physics/UI_shoot.h"
#include "state/GameData.h"

namespace {

engine::Node* findByName(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        if (engine::Node* found = findByName(child, name))
            return found;
    }
    return nullptr;
}

// The archery house with the given battle, ready to shoot, and one arrow fired low (it hits nothing).
UI_shoot* archeryWithArrowInFlight(AppDelegate& app, const std::vector<int>& battle) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    bench::useScratchDataFolder();
    app.setRandomSeed(1);
    app.setStartHouse(houseArchery);
    GameData::getInstance()->shootStateVector = battle;
    app.applicationDidFinishLaunching();
    GameData::getInstance()->shootStateVector = battle;
    for (int i = 0; i < 7 * 60; ++i)
        director->mainLoop();
    auto* shoot = dynamic_cast<UI_shoot*>(HouseActivity::runningMediator());
    if (!shoot || !shoot->isReady())
        return nullptr;
    engine::Node* bow = findByName(shoot->getReaderUINode(), "gong_danvwu");
    bow->stopAllActions();
    bow->setRotation(15);
    shoot->shoot();
    return shoot;
}

}  // namespace

// Ghosts alive: each frame tests the arrow against the three ghosts' skeletons (state.range(0) = 0),
// or, with the ghosts gone, against the shield (1).
static void BM_ArcheryFrame(benchmark::State& state) {
    AppDelegate app;
    const std::vector<int> battle = state.range(0) == 0 ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 2, 2, 2};
    UI_shoot* shoot = archeryWithArrowInFlight(app, battle);
    if (!shoot) {
        state.SkipWithError("the archery house did not get ready");
        return;
    }
    for (auto _ : state) {
        shoot->update(1.0f / 60);
        benchmark::DoNotOptimize(shoot->arrowsInFlight());
    }
    if (shoot->arrowsInFlight() != 1)
        state.SkipWithError("the arrow ended during the run");
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_ArcheryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
