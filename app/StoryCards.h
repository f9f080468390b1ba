// What each story card shows and says, by house.
#pragma once

namespace StoryCards {

struct Card {
    int house;
    const char* voice;
    const char* panel;  // "adtop" or "adbottom"
    int middleChild;    // the child of the panel's "middle" node that is shown
};

// The card of a house, or null for houses without one.
const Card* find(int house);

}  // namespace StoryCards
