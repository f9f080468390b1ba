// What the archery house takes over from the slicing game: the arrows and whether to guide.
#pragma once

class UI_shoot {
public:
    // Arrows for the next archery game: the pine nuts the last slicing game collected.
    static int songguoCount;
    // The archery house shows its guide hand.
    static bool isGuide;
};
