/*
 * Forwards the ShellCalls functions to the sound manager, the scene host and the ad manager, so
 * that their callers need not include those classes.
 */
#include "state/ShellCalls.h"

#include <limits>
#include <utility>

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"

namespace tula {
namespace ShellCalls {

void playEffect(const std::string& sound) { GameSoundManager::playEffect(sound); }

void setBackgroundVolume(float volume) { GameSoundManager::setBGVolume(volume); }

void darkenHouse(engine::Node* parent) { GameScene::setBlackBgLayer(parent); }

void moveMenuButtons(bool in) { GameScene::setMenuButtonMoveInOrOut(in); }

// The scene host's action does the waiting. Without a host, `then` is dropped and never called, so
// nothing essential may depend on it.
void afterOnSceneHost(float seconds, std::function<void()> then) {
    if (GameScene::gameScene) {
        GameScene::gameScene->runAction(
            engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))));
    }
}

bool rewardVideoReady() { return ADManager::getCacheRewardState(); }

int rewardVideosLeft() { return ADManager::rewardCount; }

void useRewardVideo() {
    // The host may report any count; one at the bottom of the range stays there.
    if (ADManager::rewardCount > std::numeric_limits<int>::min()) {
        // Zero is no floor: a count of 0 becomes -1.
        --ADManager::rewardCount;
    }
}

}  // namespace ShellCalls
}  // namespace tula
