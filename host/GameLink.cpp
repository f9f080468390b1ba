/*
 * Joins the host to the game's own classes for start-up choices, house lookups, rebuilding the
 * current house and opening the album camera. The lookups ask the game's house table afresh, so
 * checks, lists and names agree with it. A rebuild works on GameScene's shared static state and is
 * refused while certain scene steps are scheduled.
 */
#include "host/GameLink.h"

#include <cctype>
#include <cstring>

#include "app/AppDelegate.h"
#include "app/GameScene.h"
#include "app/HouseRecord.h"
#include "app/HouseTable.h"
#include "app/PrintScreen.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {
// House numbers stay below this; the list is found by asking the game's table for each.
constexpr int kHouseNumberLimit = 1000;
}  // namespace

// A null pointer means that choice was not given, and the app is left as it is.
void prepareStartUp(AppDelegate& app, const int* house, const long long* seed) {
    if (house) {
        app.setStartHouse(*house);
    }
    if (seed) {
        app.setRandomSeed(*seed);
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
    // Without a GameScene the first child is used, or the scene itself when it has no children, so
    // a running scene gives a node to work with.
    return running->getChildren().empty() ? running : running->getChildren().front();
}

int currentHouseIndex() { return static_cast<int>(GameScene::_houseIndex); }

bool isHouse(long long number) {
    // The range is tested before the cast, so a huge number cannot wrap round to a valid house.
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
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

std::string houseShortName(int number) {
    const HouseRecord* record = HouseTable::find(number);
    std::string name = record ? record->name : "";
    const std::string prefix = "house";
    if (name.rfind(prefix, 0) == 0) {
        name = name.substr(prefix.size());
    }
    std::string words;
    for (char c : name) {
        // "houseTwoCats" loses its prefix and becomes "two cats"; the empty test keeps a space off
        // the front.
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

HouseRebuild rebuildCurrentHouse() {
    GameScene* scene = GameScene::gameScene;
    if (!scene) {
        return HouseRebuild::NOT_NEEDED;
    }
    for (const char* step : {"delayUpdate", "delayQuickUpdate", "replaceUpdate"}) {
        if (scene->isScheduled(step)) {
            return HouseRebuild::NOT_NEEDED;
        }
    }
    engine::Node* running = scene->getParent();
    if (!isHouse(GameScene::_houseIndex) || (running && running->getChildByTag(GameScene::kTagScreenshot))) {
        return HouseRebuild::NOT_NOW;
    }
    // The same house again is no change of house: the house it was entered from stays.
    houseType enteredFrom = scene->_lastHouseIndex;
    GameScene::fitMenuOffsetToWindow();
    GameScene::setLoading(scene, GameScene::_houseIndex, 0, true);
    // Put back after setLoading, so whatever that call stores here does not replace the saved
    // value.
    scene->_lastHouseIndex = enteredFrom;
    return HouseRebuild::STARTED;
}

bool openAlbumCamera() { return PrintScreen::openForAlbum() != nullptr; }

}  // namespace host
