// What the game state's helpers ask of the shell above them: sounds, the house's dimmer, the menu bar
// and the ad bridge's rewarded video. Declared here, defined by the shell (app/ShellCalls.cpp).
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace tula {
namespace ShellCalls {

void playEffect(const std::string& sound);
void setBackgroundVolume(float volume);
// The scene host's dark layer over the house, under `parent`.
void darkenHouse(engine::Node* parent);
// The menu bar's buttons move in (true) or out.
void moveMenuButtons(bool in);
// Runs `then` on the scene host after `seconds`; nothing while there is no scene host.
void afterOnSceneHost(float seconds, std::function<void()> then);
// The rewarded video as the host reported it: whether one is ready, and how many are left.
bool rewardVideoReady();
int rewardVideosLeft();
void useRewardVideo();

}  // namespace ShellCalls
}  // namespace tula
