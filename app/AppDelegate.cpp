/*
 * Starts the game and follows the app into and out of the background. Start-up sets the volumes,
 * the random seed and the frame interval, then runs a scene from GameScene. Creating that scene
 * already builds the first house, so whatever a house reads while it is built has to be set before
 * that step.
 */
#include "app/AppDelegate.h"

#include <ctime>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HeapReturn.h"
#include "app/HostCallbacks.h"
#include "app/PrintScreen.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "state/GameOther.h"
#include "state/HostCall.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::setRandomSeed(int64_t seed) {
    // A separate flag marks the seed as given, so 0 is a usable seed and does not fall back to the
    // time.
    _hasSeed = true;
    _seed = seed;
}

bool AppDelegate::applicationDidFinishLaunching() {
    returnFreedHeapPromptly();
    tula::connectHostCallbacks();
    GameOther::setPointSingle();
    engine::logText("appdelegate");
    GameSoundManager::setBGVolume(GameOther::bgVolume);
    GameSoundManager::setEffectVolume(GameOther::_volume);
    // The GL view is the host's window, made before start-up; the engine draws into what the host made.
    engine::Random::getInstance().seed(_hasSeed ? _seed : static_cast<int64_t>(std::time(nullptr)));
    auto* director = engine::Director::getInstance();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    PrintScreen::preloadPictures();
    director->runWithScene(GameScene::createScene(_startHouse));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    GameSoundManager::DidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    GameSoundManager::WillEnterForeground();
}
