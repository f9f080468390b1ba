// What the host needs from the game library: its start house, seed and scene host.
#pragma once

class AppDelegate;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace host {

// Hands the start house and seed to the game before its start-up.
void prepareStartUp(AppDelegate& app, const int* house, const long long* seed);
// After start-up: makes sure the asked seed holds from the first frame on.
void finishStartUp(const int* house, const long long* seed);
// The scene host below the running scene: its child "GameScene", else its first child.
engine::Node* findSceneHost(engine::Scene* running);
// The scene host's current house index (0 before any house is built).
int currentHouseIndex();

}  // namespace host
