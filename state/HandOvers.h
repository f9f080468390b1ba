// What one house leaves for another: plain named values, one set for the running app.
#pragma once

#include <vector>

struct HandOvers {
    // Slicing to archery: the pine nuts collected are the arrows left.
    int archeryArrows = 8;
    // Slicing to archery: the next archery visit runs the guided shot.
    bool archeryGuided = false;
    // The archery's misses in the running battle; the street's new level starts a new battle.
    int archeryMisses = 0;
    // Corset lacing to corset decoration: the corset chosen (1 to 3).
    int chosenCorset = 1;
    // Corset lacing to corset decoration: the rope's wrong eyelets, for the decoration's rating.
    int corsetMisses = 0;
    // Dwarf decoration to the dwarfs' second visit: the two decorations of each dwarf, head first.
    std::vector<std::vector<int>> dwarfDecorations;
    // Dwarf decoration to the dwarfs' second visit: the drops that did not fit.
    int dwarfDecorationMisses = 0;
    // The maze takes touches; the exit dialog gives them back when it closes.
    bool mazeTakesTouches = true;
};

// The hand-overs of the running app; a fresh app starts from the defaults above.
HandOvers& handOvers();

// A new archery battle: the witch and ghosts untouched (GameData::shootStateVector), no misses.
void startNewArcheryBattle();
