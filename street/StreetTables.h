// The street's buildings and the decorations its gift boxes open.
#pragma once

#include <string>
#include <vector>

#include "app/HouseRecord.h"

namespace street {

// A building of the street: the one in a house's record, or one of the street's own that opens nothing.
struct Building {
    StreetBuilding look;
    const HouseRecord* house = nullptr;  // null: a tap plays the building and opens nothing

    bool opensHouse() const { return house != nullptr; }
};

// Every building, in street order: those of the house table's records and the street's own.
std::vector<Building> buildings();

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

// Where the hearts of the house just left start: its record's start, or for a house without one
// (the table setting, whose result the maze shows; a house outside the table) the street layout's origin.
HeartStart heartStartFor(int lastHouse);

}  // namespace street
