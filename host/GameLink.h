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
// A house's short name from the game's house table ("dress up" for houseDressUp), or empty.
std::string houseShortName(int number);

// What became of a request to build the current house again for a new window size.
enum class HouseRebuild {
    STARTED,     // the house is being built again, as the menu's restart button does it
    NOT_NEEDED,  // no house yet, or a change of house is under way and builds at the new size
    NOT_NOW,     // a screenshot panel is up, or the house is in a state the restart leaves alone
};
HouseRebuild rebuildCurrentHouse();

}  // namespace host
