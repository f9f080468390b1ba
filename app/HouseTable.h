// What the scene host builds for each house: layout hand-over, music, menu, ads and story card.
#pragma once

#include <string>

#include "app/HouseType.h"

enum class LayoutNodeCall { none, setPlayerNode, setReaderUINode };
enum class HouseAdAction { none, banner, bannerThenInterstitial };

struct HouseInfo {
    houseType house;
    LayoutNodeCall layoutCall;
    bool pageCountOne;
    const char* music;  // empty for none
    bool nextButton;
    HouseAdAction adAction;
};

class HouseTable {
public:
    // The row of a house, or null for a value outside the table.
    static const HouseInfo* find(int house);
    // Houses whose menu bar sits lower by GameScene::menuOffY.
    static bool isMenuLowered(int house);
    // Houses that open with a story card.
    static bool hasStoryCard(int house);
};
