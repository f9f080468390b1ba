// One house of the game: what the scene host builds for it, how its menu, ads and story card behave.
#pragma once

#include "app/HouseType.h"
#include "app/LayoutAlign.h"
#include "app/LoadingDelay.h"
#include "app/ScaleRule.h"

class GameMediator;

namespace engine {
class Node;
}

// How the house's main layout reaches its mediator.
enum class LayoutNodeCall { none, setPlayerNode, setReaderUINode };
// What the host runs 1.8 s after the house is built.
enum class HouseAdAction { none, banner, bannerThenInterstitial };
enum class BannerSide { bottom, top };
// What a rewarded video that became ready changes in the house.
enum class RewardReport {
    ignored,
    refreshDressUpLists,  // the dress-up's reward-lockable item lists refresh their badges
    addRewardIcons,       // the running activity marks its still-locked items (HouseActivity::addRewardIcon)
};

// A layout file with its alignment and scale rule; a null file means none.
struct LayoutFile {
    const char* file = nullptr;
    LayoutAlign align = LayoutAlign::center;
    ScaleRule rule = ScaleRule::smallScale;
};

// A change of house: to `to` after `delay` seconds; houseNone means no change.
struct HouseChange {
    houseType to = houseNone;
    float delay = 0;
};

// What the menu's next button does in the house.
struct NextButton {
    enum class Action {
        leadTo,             // a normal loading to `to` after `delay`
        leadToWhenDone,     // the same once the activity reports its work done; else the menu unlocks
                            // and the activity gets onNextButton (the table setting)
        askActivity,        // the running activity's onNextButton
        interstitialAfter,  // the Chartboost interstitial after `delay`; its closing moves the house on
    };
    Action action = Action::leadTo;
    HouseChange change{houseStreetReturn, kUsualLoadingDelay};
};

// The story card that opens the house; a null voice means the house has none.
struct StoryCard {
    const char* voice = nullptr;
    const char* panel = nullptr;  // "adtop" or "adbottom"
    int middleChild = 0;          // the child of the panel's "middle" node that is shown
    bool startsActivity = true;   // the card's leaving calls the activity's initUI
};

// The house's building on the street; a null skeleton means the house has none.
struct StreetBuilding {
    int order = 0;                     // its place among the street's buildings, left to right in the table
    const char* layoutNode = nullptr;  // the child of the street layout that holds the skeleton
    const char* skeleton = nullptr;
    bool secondSkin = false;  // wears "pifu2"
    bool firefly = false;     // hidden until the firefly gift, then flies its path
    // A tap off this slot of the building opens `offSlotHouse` instead (the castle's spa); null: none.
    const char* slot = nullptr;
    houseType offSlotHouse = houseNone;
};

// Where the hearts of a visit to the house start on the street, in street-layout coordinates before
// the opening offset; a house without a start says so.
struct HeartStart {
    bool known = false;
    float x = 0;
    float y = 0;
};

// The buttons a photo of the house leaves out, found by name under the layout root, or under the
// activity's layout node where `onActivityNode` (the layout root when the activity has none).
struct PhotoHiddenButtons {
    const char* names[2] = {nullptr, nullptr};
    bool onActivityNode = false;
};

// How the house's item lists move: each on its own, or (the dress-up) all together, starting off
// the right edge and sliding in when the house says so.
enum class ItemLists { eachOnItsOwn, allTogether };

// What the house's activity makes beyond its layouts, read ahead while the loading curtain is up:
// skeleton figures by name (NAME.json with NAME.atlas), pictures (".png") and layouts (".csb", for
// the pictures they name). Random variants are all listed.
struct HouseAssets {
    const char* const* names = nullptr;
    int count = 0;
    bool buildings = false;  // and every street building's figure (the street)
};

struct HouseRecord {
    houseType number = houseNone;
    const char* name = "";
    // The mediator that plays the house; null builds none.
    GameMediator* (*createMediator)() = nullptr;
    LayoutNodeCall layoutCall = LayoutNodeCall::none;
    bool pageCountOne = false;
    LayoutFile mainLayout;
    LayoutFile background;  // always centred
    const char* music = nullptr;
    bool menuBar = true;
    bool menuLowered = false;  // the bar sits lower by GameScene::menuOffY
    bool nextButton = false;
    NextButton next;
    BannerSide bannerSide = BannerSide::bottom;
    HouseAdAction adAction = HouseAdAction::none;
    StoryCard storyCard;
    RewardReport rewardReady = RewardReport::ignored;
    HouseChange afterInterstitial;
    StreetBuilding building;
    HeartStart heartStart;
    PhotoHiddenButtons photoHidden;
    // Adds the house's ambient movement to its loaded background root; null: none.
    void (*ambience)(engine::Node* backgroundRoot) = nullptr;
    // Dragged items keep their own size and shrink back to the window's small scale on the way home.
    bool dragKeepsSize = false;
    bool toldOfPhotoPanel = false;  // HouseActivity::photoPanelClosed for its own camera's panel
    ItemLists itemLists = ItemLists::eachOnItsOwn;
    HouseAssets assets;

    bool hasStoryCard() const { return storyCard.voice != nullptr; }
    bool hasBuilding() const { return building.skeleton != nullptr; }
};
