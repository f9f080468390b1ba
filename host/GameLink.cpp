#include "host/GameLink.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

#include "app/AppDelegate.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

#if __has_include("app/GameScene.h")
#include "app/GameScene.h"
#define TULA_HOST_HAS_GAME_SCENE 1
#endif

namespace host {

namespace {

// The game may offer setters for the start house and the seed; use them when it does.
template <typename T>
auto setStartHouse(T& app, int house, int) -> decltype(app.setStartHouse(house), bool()) {
    app.setStartHouse(house);
    return true;
}
template <typename T>
bool setStartHouse(T&, int, long) {
    return false;
}

template <typename T>
auto setSeed(T& app, long long seed, int) -> decltype(app.setRandomSeed(seed), bool()) {
    app.setRandomSeed(seed);
    return true;
}
template <typename T>
bool setSeed(T&, long long, long) {
    return false;
}

bool gameTakesHouse = false;
bool gameTakesSeed = false;

void replaceWithHouse(int house) {
#ifdef TULA_HOST_HAS_GAME_SCENE
    engine::Director::getInstance()->replaceScene(
        GameScene::createScene(static_cast<houseType>(house), false));
#else
    std::fprintf(stderr, "tulagala: --house %d: this build's game has no scene host yet\n", house);
#endif
}

}  // namespace

void prepareStartUp(AppDelegate& app, const int* house, const long long* seed) {
    gameTakesHouse = house && setStartHouse(app, *house, 0);
    gameTakesSeed = seed && setSeed(app, *seed, 0);
    if (seed) {
        engine::Random::getInstance().seed(*seed);
    }
}

void finishStartUp(const int* house, const long long* seed) {
    if (seed && !gameTakesSeed) {
        engine::Random::getInstance().seed(*seed);
    }
    if (house && !gameTakesHouse) {
        replaceWithHouse(*house);
    }
}

engine::Node* findSceneHost(engine::Scene* running) {
    if (!running) {
        return nullptr;
    }
    for (engine::Node* child : running->getChildren()) {
        if (child->getName() == "GameScene" || std::strcmp(child->getKindName(), "GameScene") == 0) {
            return child;
        }
    }
    return running->getChildren().empty() ? running : running->getChildren().front();
}

int currentHouseIndex() {
#ifdef TULA_HOST_HAS_GAME_SCENE
    return static_cast<int>(GameScene::_houseIndex);
#else
    return 0;
#endif
}

}  // namespace host
