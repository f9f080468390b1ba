/*
 * Answers by list type what an item list shows, from fixed tables and without any state that
 * changes. Positions are 0-based, while picture numbers start at 1. The hair and dress lists have
 * entries of their own; other types mostly get a neutral answer such as 0, -1 or an empty result.
 * The lock tables and the badge pictures describe the same levels and have to be changed together.
 */
#include "mediators/ListTables.h"

#include <algorithm>

namespace ListTables {

namespace {

constexpr const char* kLevelLockPicture = "lv5_dressup.png";

// These positions do not overlap the level-locked ones (5 for hair; 1, 3, 5, 7, 8 and 9 for
// dresses), so no position is listed for both a reward and a level badge.
const std::vector<int> kHairRewards = {1, 3, 4};
const std::vector<int> kDressRewards = {4, 6};
const std::vector<int> kNoRewards;
constexpr int kHairFlagList = 3;
constexpr int kDressFlagList = 6;
constexpr int kHairLevelLock = 5;
constexpr int kHairLevelLockUpTo = 4;

// Dress positions still locked at each level 0 to 5.
const std::vector<int> kDressLocksByLevel[] = {
    {1, 3, 5, 7, 8, 9}, {3, 5, 7, 8, 9}, {5, 7, 8, 9}, {7, 8, 9}, {9}, {},
};

}  // namespace

const char* areaNodeName(int type) {
    if (type == listDress) {
        return "quyu_dress_list";
    }
    if (type == listHair) {
        return "quyu_hair_list";
    }
    return "quyu_zhuomian1";
}

int fixedIconCount(int type) {
    if (type == listHair) {
        return 6;
    }
    return type == listDress ? 10 : 0;
}

// Position 0 of the hair list gives "list_hair1_spa.png".
std::string iconPicture(int type, int position) {
    const std::string number = std::to_string(position + 1);
    if (type == listHair) {
        return "list_hair" + number + "_spa.png";
    }
    return type == listDress ? "list_dress" + number + ".png" : std::string();
}

const std::vector<int>& rewardPositions(int type) {
    if (type == listHair) {
        return kHairRewards;
    }
    return type == listDress ? kDressRewards : kNoRewards;
}

// -1 means the type has no flag list, so test for it before using the result as an index.
int rewardFlagList(int type) {
    if (type == listHair) {
        return kHairFlagList;
    }
    return type == listDress ? kDressFlagList : -1;
}

std::vector<int> levelLockPositions(int type, int level) {
    if (type == listHair) {
        return level <= kHairLevelLockUpTo ? std::vector<int>{kHairLevelLock} : std::vector<int>{};
    }
    if (type != listDress) {
        return {};
    }
    // The table has six rows, so top is 5: level -2 is read as 0 and locks six dresses, level 9 is
    // read as 5 and locks none.
    const int top = static_cast<int>(std::size(kDressLocksByLevel)) - 1;
    return kDressLocksByLevel[std::clamp(level, 0, top)];
}

std::string levelBadgePicture(int type, int position) {
    if (type == listHair) {
        return position == kHairLevelLock ? kLevelLockPicture : std::string();
    }
    if (type != listDress) {
        return {};
    }
    // Each picture names the level at which the position leaves kDressLocksByLevel: 7 and 8 are
    // still locked at level 3 and free at 4, hence "lv4". Positions that are never locked get no
    // picture.
    switch (position) {
        case 1:
            return "lv1_dressup.png";
        case 3:
            return "lv2_dressup.png";
        case 5:
            return "lv3_dressup.png";
        case 7:
        case 8:
            return "lv4_dressup.png";
        case 9:
            return kLevelLockPicture;
        default:
            return {};
    }
}

const std::vector<std::string>& findItemNames() {
    static const std::vector<std::string> names = {
        "pingguo_zhaodongxi", "fenbing_zhaodongxi",    "san_zhaodongxi",     "yifu_zhaodongxi",  "weijin_zhaodongxi",
        "kouhong_zhaodongxi", "juanfabang_zhaodongxi", "shuzi_zhaodongxi",   "xuezi_zhaodongxi", "yanjing_zhaodongxi",
        "yijia_zhaodongxi",   "chuifengji_zhaodongxi", "baozhen_zhaodongxi", "biao_zhaodongxi",
    };
    return names;
}

bool dragsOut(int type) { return type == listDwarfClothes; }

}  // namespace ListTables
