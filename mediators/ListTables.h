// What each kind of item list shows: icon pictures and counts, area node, reward and level locks.
#pragma once

#include <string>
#include <vector>

// The kind of item list shown; DropMediator::_curListType holds the current one (-1: none).
enum listType1 {
    listNone = -1,
    listHair = 32,
    listFindItems = 34,
    listDress = 35,
    listDwarfClothes = 36,
};

namespace ListTables {

// The area node of the list panel that holds the row.
const char* areaNodeName(int type);
// The fixed icon count of the hair and dress lists; 0 for lists whose names are drawn.
int fixedIconCount(int type);
// "list_hair%d_spa.png" and "list_dress%d.png" of a position (0-based; "%d" is position + 1).
std::string iconPicture(int type, int position);
// The positions that can carry a reward badge, and the flag list (of GameData::listFlagVectors) of their flags.
const std::vector<int>& rewardPositions(int type);
int rewardFlagList(int type);
// The level-locked positions of a list at a level (0 to 5), and the badge picture of a locked position.
std::vector<int> levelLockPositions(int type, int level);
std::string levelBadgePicture(int type, int position);
// The things the find-the-items list draws its eight icons from, in list order.
const std::vector<std::string>& findItemNames();
constexpr int kFindItemsShown = 8;
// Whether a list lets icons be pulled out onto the scene.
bool dragsOut(int type);

}  // namespace ListTables
