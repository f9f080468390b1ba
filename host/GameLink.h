// What the host needs from the game library: its start house, seed and scene host.
#pragma once

class AppDelegate;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace host {

// Hands the start house and seed (when given) to the game before its start-up.
void prepareStartUp(AppDelegate& app, const int* house, const long long* seed);
// The scene host below the running scene: its child "GameScene", else its first child.
engine::Node* findSceneHost(engine::Scene* running);
// The scene host's current house index.
int currentHouseIndex();

}  // namespace host
