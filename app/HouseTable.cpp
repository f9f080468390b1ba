/*
 * Answers questions about a house by its number. One constant table holds a row per house and is
 * searched from the top, while two separate switches tell which houses lower the menu and which
 * open with a story card. The switches do not consult the table, so a house added to the table
 * gets false from both until it is listed there too.
 */
#include "app/HouseTable.h"

namespace {

using L = LayoutNodeCall;
using A = HouseAdAction;

// Values are matched to fields by position, so a new row must keep this order. The row's place
// does not matter to find, which compares only the house number.
constexpr HouseInfo kHouses[] = {
    {houseLogo, L::setPlayerNode, false, "", false, A::none},
    {houseDressUp, L::setPlayerNode, true, "bgm_dressup.mp3", true, A::bannerThenInterstitial},
    {houseStreet, L::none, false, "bgm_jiejingv2.mp3", false, A::none},
    {houseStreetReturn, L::none, false, "bgm_jiejingv2.mp3", false, A::banner},
    {houseSilhouette, L::setReaderUINode, true, "bgm_jianying.mp3", false, A::banner},
    {houseTangram, L::setReaderUINode, true, "bgm_pintu.mp3", false, A::banner},
    {houseFindItems, L::setReaderUINode, true, "bgm_zhaowupin.mp3", false, A::banner},
    {houseCorset, L::setReaderUINode, true, "bgm_shuyao.mp3", false, A::banner},
    {houseCorsetDecor, L::setReaderUINode, true, "bgm_shuyao2.mp3", true, A::banner},
    {houseSlicing, L::setReaderUINode, true, "bgm_qiesongzi.mp3", true, A::banner},
    {houseArchery, L::setReaderUINode, true, "bgm_danvwu.mp3", false, A::banner},
    {houseTable, L::setReaderUINode, true, "bgm_animal.mp3", true, A::banner},
    {houseMaze, L::setReaderUINode, true, "bgm_animal2.mp3", true, A::banner},
    {houseSpa, L::setReaderUINode, true, "bgm_dressup.mp3", true, A::banner},
    {houseDwarfs, L::setReaderUINode, true, "bgm_airen.mp3", true, A::banner},
    {houseDwarfDecor, L::setReaderUINode, true, "bgm_airen2.mp3", true, A::banner},
    {houseKiss, L::setReaderUINode, true, "bgm_kiss.mp3", false, A::banner},
    {houseAlbum, L::setReaderUINode, true, "bgm_xiangce.mp3", true, A::banner},
    {houseDwarfsAgain, L::setReaderUINode, true, "bgm_airen3.mp3", true, A::banner},
};

}  // namespace

// The first matching row wins, so a repeated number would hide the later row. The result points
// into the constant table and stays valid for the whole run; an unlisted number gives null, which
// callers must check.
const HouseInfo* HouseTable::find(int house) {
    for (const HouseInfo& info : kHouses) {
        if (info.house == house) {
            return &info;
        }
    }
    return nullptr;
}

bool HouseTable::isMenuLowered(int house) {
    switch (house) {
        case houseDressUp:
        case houseSilhouette:
        case houseTangram:
        case houseFindItems:
        case houseTable:
        case houseSpa:
        case houseDwarfs:
        case houseDwarfDecor:
            return true;
        default:
            return false;
    }
}

// A pair of houses can differ: houseCorset returns true, but houseCorsetDecor falls to the default
// and returns false.
bool HouseTable::hasStoryCard(int house) {
    switch (house) {
        case houseDressUp:
        case houseFindItems:
        case houseCorset:
        case houseSlicing:
        case houseTable:
        case houseSpa:
        case houseDwarfs:
        case houseKiss:
            return true;
        default:
            return false;
    }
}
