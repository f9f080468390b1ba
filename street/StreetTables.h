// The street's buildings and the decorations its gift boxes open.
#pragma once

#include <string>
#include <vector>

#include "app/HouseType.h"

namespace street {

struct Building {
    const char* layoutNode;  // child of the street layout that holds the skeleton
    const char* skeleton;
    int house;  // the house a tap opens; -1 for none
};

// In building order; the castle's house depends on where it is tapped (see StreetMediator).
extern const Building kBuildings[11];
constexpr int kBuildingCount = 11;
constexpr int kFirstFirefly = 8;
constexpr int kCastle = 0;

// Buildings that wear the skin "pifu2".
extern const std::vector<int> kSecondSkinBuildings;

struct Decoration {
    const char* gift;
    int building;
    int bit;
    std::vector<std::string> slots;
    const char* targetSlot;
};

// Every decoration, the one no gift opens (bit 16) included.
const std::vector<Decoration>& decorations();
// The decoration a gift opens; null for the firefly gift or an unknown name.
const Decoration* decorationForGift(const std::string& gift);

constexpr const char* kFireflyGift = "firefly_giftbox";

// Where the hearts of the house just left start, in street-layout coordinates before the
// 238-point opening offset.
struct HeartStart {
    float x;
    float y;
};
HeartStart heartStartFor(int lastHouse);

}  // namespace street
