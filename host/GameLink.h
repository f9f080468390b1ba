// What the host needs from the game library: its start house, seed and scene host.
#pragma once

#include <string>
#include <vector>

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
// Whether the game builds a house with this number.
bool isHouse(long long number);
// An activity's camera: the photo panel opens in album mode; false when one is up already.
bool openAlbumCamera();
// The numbers of the game's houses, smallest first.
std::vector<int> houseNumbers();
// The same numbers as text: "1, 5, 7, ...".
std::string houseNumbersText();

}  // namespace host
