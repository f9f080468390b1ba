// The houses the scene host can build, by their number.
#pragma once

// Gives the houses fixed numbers with gaps between them, so a number is a key to search for in the
// table and not an index into it.
enum houseType : int {
    houseNone = 0,
    houseLogo = 1,
    houseDressUp = 5,
    houseDressUpShow = 6,
    houseStreet = 7,
    houseStreetReturn = 10,
    houseSilhouette = 16,
    houseTangram = 17,
    houseFindItems = 18,
    houseCorset = 19,
    houseCorsetDecor = 20,
    houseSlicing = 21,
    houseArchery = 22,
    houseTable = 23,
    houseMaze = 24,
    houseSpa = 25,
    houseDwarfs = 26,
    houseDwarfDecor = 27,
    houseKiss = 28,
    houseAlbum = 29,
    houseDwarfsAgain = 30,
};
