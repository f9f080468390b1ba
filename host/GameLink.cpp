/*
 * Keeps the host's dealings with the game's own classes in a few free functions: start values go
 * in before launch, and the scene host, house numbers and photo panel are looked up on request.
 */
#include "host/GameLink.h"

#include <cstring>

#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/HouseTable.h"
#include "app/PrintScreen.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {
// House numbers stay below this; the list is found by asking the game's table for each.
constexpr int kHouseNumberLimit = 1000;
}  // namespace

void prepareStartUp(AppDelegate& app, const int* house, const long long* seed) {
    if (house) {
        app.setStartHouse(*house);
    }
    if (seed) {
        app.setRandomSeed(*seed);
    }
}

// A child matches by its name or by its kind name, and the first match wins. Without a match the
// first child is taken, or the running scene itself when it has no children; null comes back only
// for a null scene.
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

int currentHouseIndex() { return static_cast<int>(GameScene::_houseIndex); }

bool isHouse(long long number) {
    // The range is tested before the cast, because 4294967297 cut down to a 32-bit int would pass
    // as house 1.
    return number >= 0 && number < kHouseNumberLimit && HouseTable::find(static_cast<int>(number)) != nullptr;
}

std::vector<int> houseNumbers() {
    std::vector<int> numbers;
    for (int number = 0; number < kHouseNumberLimit; ++number) {
        if (isHouse(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::string houseNumbersText() {
    std::string text;
    for (int number : houseNumbers()) {
        // The separator depends on the text so far, so the first number gets none and an empty
        // list gives an empty string.
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

bool openAlbumCamera() { return PrintScreen::openForAlbum() != nullptr; }

}  // namespace host
