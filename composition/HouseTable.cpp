/*
 * Describes each house of the game as one constant record and finds records by house number. The
 * rows are built with the chained steps of houseRow, each of which returns a changed copy, so the
 * finished table needs no set-up code at run time. Lookups do not read the table directly: find
 * asks records(), which reads the one value held by inUse(), and recordOf builds on find. That
 * value begins as the game's own rows, and use() exchanges it for another set until it is called
 * again.
 */
#include "app/HouseTable.h"

#include "state/CommonAssets.h"

#include <iterator>

#include "app/LogoMediator.h"
#include "composition/HouseRow.h"
#include "dressup/DressUpMediator.h"
#include "games/casual/TanGramScene.h"
#include "games/casual/UI_airen.h"
#include "games/casual/UI_canzhuo.h"
#include "games/casual/UI_kiss.h"
#include "games/casual/UI_pintu.h"
#include "games/casual/UI_spa.h"
#include "games/casual/UI_xiangce.h"
#include "games/casual/UI_zhaowupin.h"
#include "games/casual/UI_zhuangban.h"
#include "games/physics/ArcheryAmbience.h"
#include "games/physics/MapScene.h"
#include "games/physics/SlicingAmbience.h"
#include "games/physics/UI_qiesongzi.h"
#include "games/physics/UI_shoot.h"
#include "games/physics/UI_shuyao.h"
#include "games/physics/UI_zhuangshishuyao.h"
#include "street/StreetMediator.h"

namespace {

using Align = LayoutAlign;
using Rule = ScaleRule;
using Next = NextButton::Action;
using houseRow::activity;
using houseRow::make;
using houseRow::shellHouse;

// Files two rows share.
constexpr const char* kDwarfsLayout = "airen1.csb";
// With the layout above it serves houseDwarfs and houseDwarfsAgain, which run the same UI_airen;
// the two rows differ in music, assets, next button and what a photo hides.
constexpr const char* kDwarfsBackground = "bg1_airen.csb";
// Behind both houseCorset and houseCorsetDecor, so a change of this file shows in two houses,
// although their layouts and music differ.
constexpr const char* kCorsetBackground = "bg_shuyao.csb";
// Played in houseDressUp and in houseSpa.
constexpr const char* kDressUpMusic = "bgm_dressup.mp3";
// Played in houseStreet and houseStreetReturn. Those rows also share StreetMediator and its
// assets; they differ in the alignment and scale rule of the empty main layout, and the return row
// adds a banner.
constexpr const char* kStreetMusic = "bgm_jiejingv2.mp3";

// What the activities make beyond their layouts (the buildings' figures come from the rows).
constexpr const char* kStreetAssets[] = {"bg_jiejing.csb",        "jiejing.csb",           "jiejing_ui.csb",
                                         "jiejing_yinghuochong2", "jiejing_yinghuochong3", "jiejing_qianceng",
                                         "kaichang_timu"};
// The record keeps a pointer to this array and the length that assets() deduces, 22 here, so a
// name can be added without changing a count elsewhere. The array has to outlive the record, which
// is why it stands at namespace scope. The first name is the figure that
// DressUpMediator::initSkeleton creates.
constexpr const char* kDressUpAssets[] = {
    "huanzhuang",         "list_hair1_spa.png", "list_hair2_spa.png", "list_hair3_spa.png", "list_hair4_spa.png",
    "list_hair5_spa.png", "list_hair6_spa.png", "list_dress1.png",    "list_dress2.png",    "list_dress3.png",
    "list_dress4.png",    "list_dress5.png",    "list_dress6.png",    "list_dress7.png",    "list_dress8.png",
    "list_dress9.png",    "list_dress10.png",   "lv1_dressup.png",    "lv2_dressup.png",    "lv3_dressup.png",
    "lv4_dressup.png",    "lv5_dressup.png"};
// An array even for a single name, because assets() takes a reference to an array and deduces N
// from it, here 1.
constexpr const char* kFindItemsAssets[] = {"chaunglian"};
// The slicing builds its play by code: its page (through the start panel's picture) and the blade.
constexpr const char* kSlicingAssets[] = {"jiejing_yinghuochong1", "jiejing_yinghuochong2", "jiejing_yinghuochong3",
                                          "shuomingkuang_qiesongzi.png", "streak.png"};
// Names only what the activity makes itself; the layout danvwu.csb and its background are given to
// the row by their own steps.
constexpr const char* kArcheryAssets[] = {"nvwu", "xiaogui1", "xiaogui2", "xiaogui3"};
// Read ahead for houseTable. Its next button leads to houseMaze, which has a list of its own
// below, so nothing here needs to cover the maze.
constexpr const char* kTableAssets[] = {"yaoling", "tuzi", "ciwei"};
// Belongs to the houseMaze row alone; the figures here have names of their own (ciwei1, tuzi1),
// distinct from the ciwei and tuzi of the table's list.
constexpr const char* kMazeAssets[] = {"huijia_ditu1", "huijia_ditu2", "huijia_ditu3",
                                       "ciwei1",       "tuzi1",        "huijia_qianjing"};
// Only the figure is listed; the spa's layout, background and music reach the record through the
// row's other steps.
constexpr const char* kSpaAssets[] = {"SPA"};
// Used by houseDwarfDecor and houseDwarfsAgain. The longer list below repeats these nine names for
// houseDwarfs, so a figure or effect that all three houses make has to be entered in both arrays.
constexpr const char* kDwarfsAssets[] = {
    "airen1", "airen2", "airen3", "airen4", "airen5", "airen6", "airen7", "airendress.plist", "fallingscrap.plist"};
// The first visit's garment list besides: every coat, pair of trousers and pair of shoes.
constexpr const char* kDwarfsFirstVisitAssets[] = {
    "airen1",           "airen2",           "airen3",           "airen4",
    "airen5",           "airen6",           "airen7",           "airen_shelf.png",
    "yijia_airen.png",  "coat1_yijia.png",  "coat2_yijia.png",  "coat3_yijia.png",
    "coat4_yijia.png",  "coat5_yijia.png",  "coat6_yijia.png",  "coat7_yijia.png",
    "pants1_yijia.png", "pants2_yijia.png", "pants3_yijia.png", "pants4_yijia.png",
    "pants5_yijia.png", "pants6_yijia.png", "pants7_yijia.png", "shoes1_yijia.png",
    "shoes2_yijia.png", "shoes3_yijia.png", "shoes4_yijia.png", "shoes5_yijia.png",
    "shoes6_yijia.png", "shoes7_yijia.png", "airendress.plist", "fallingscrap.plist"};
// Pictures carry their extension and the qinwen names stand without one, as in the other lists;
// keep each name in the form its neighbours of the same kind have.
constexpr const char* kKissAssets[] = {"handClick_1.png", "handClick_2.png", "shuibowen.png", "qinwen_airen",
                                       "qinwen_caocong",  "qinwen_gou",      "qinwen_hudie",  "qinwen_mifeng",
                                       "qinwen_niao",     "qinwen_qingwa",   "qinwen_yanshu", "qinwen_yu",
                                       "qinwen_zhizhu"};

// Replaces kUsualLoadingDelay for the next button of houseAlbum. The delay is the third argument
// of nextButton, so that row must also pass a house, and passes houseNone, to reach it.
constexpr float kAlbumInterstitialDelay = 0.25f;
// Stored with houseMaze as the target of houseTable's next button, in place of the usual loading
// delay.
constexpr float kTableToMazeDelay = 3;

// Most steps write fields of their own, so their order in a chain is free; where two write the
// same field, the later wins. An activity() row already has the reader node hand-over, one page
// and a banner. houseDressUp needs setPlayerNode and bannerThenInterstitial, so it starts from
// shellHouse and asks for onePage itself. Building orders run from 0 to 8 without a gap or repeat,
// independent of row order: houseDressUp 0, houseFindItems 1, houseCorset 2, houseKiss 3,
// houseTable 4, houseSlicing 5, houseDwarfs 6, houseAlbum 7, houseSpa 8.
constexpr HouseRecord kHouses[] = {
    shellHouse(houseLogo, "houseLogo", make<LogoMediator>)
        .assetsWithBuildings(kStreetAssets)
        .handOver(LayoutNodeCall::setPlayerNode)
        .layout(kEmptyLayout, Align::bottom, Rule::smallScale)
        .background(kEmptyLayout, Rule::widthScale)
        .noMenuBar(),
    shellHouse(houseDressUp, "houseDressUp", make<DressUpMediator>)
        .assets(kDressUpAssets)
        .handOver(LayoutNodeCall::setPlayerNode)
        .onePage()
        .layout("dressup.csb", Align::center, Rule::smallScale)
        .background("bg_dressup.csb", Rule::widthScale)
        .music(kDressUpMusic)
        .menuLowered()
        .nextButton(Next::askActivity)
        .ads(HouseAdAction::bannerThenInterstitial)
        .topBanner()
        .storyCard("dressup_juqingka.mp3", "adtop", 2)
        .rewardReady(RewardReport::refreshDressUpLists)
        .building(0, "castle", "jiejing_chengbao")
        .secondSkin()
        .offSlotOpens("dressup", houseSpa)
        .heartsFrom(659, 579)
        .hiddenInPhotos("cam_airen")
        .itemListsTogether(),
    shellHouse(houseStreet, "houseStreet", make<StreetMediator>)
        .assetsWithBuildings(kStreetAssets)
        .layout(kEmptyLayout, Align::center, Rule::smallScale)
        .background(kEmptyLayout, Rule::widthScale)
        .music(kStreetMusic),
    shellHouse(houseStreetReturn, "houseStreetReturn", make<StreetMediator>)
        .assetsWithBuildings(kStreetAssets)
        .layout(kEmptyLayout, Align::bottom, Rule::heightScale)
        .background(kEmptyLayout, Rule::widthScale)
        .music(kStreetMusic)
        .ads(HouseAdAction::banner),
    activity(houseSilhouette, "houseSilhouette", make<UI_pintu>)
        .layout("jianying.csb", Align::center, Rule::smallScale)
        .background("bg_jianying.csb", Rule::heightScale)
        .music("bgm_jianying.mp3")
        .menuLowered()
        .topBanner()
        .heartsFrom(1082, 176)
        .dragKeepsSize(),
    activity(houseTangram, "houseTangram", make<TanGramScene>)
        .layout("pintu.csb", Align::center, Rule::smallScale)
        .background("bg_pintu.csb", Rule::heightScale)
        .music("bgm_pintu.mp3")
        .menuLowered()
        .topBanner(),
    activity(houseFindItems, "houseFindItems", make<UI_zhaowupin>)
        .assets(kFindItemsAssets)
        .layout("zhaowupin.csb", Align::center, Rule::smallScale)
        .background("bg_zhaowupin.csb", Rule::heightScale)
        .music("bgm_zhaowupin.mp3")
        .menuLowered()
        .topBanner()
        .storyCardOnly("zhaowupin_juqingka.mp3", "adtop", 1)
        .building(1, "room", "jiejing_fangzi")
        .secondSkin()
        .heartsFrom(1082, 176),
    activity(houseCorset, "houseCorset", make<UI_shuyao>)
        .layout("jishuyao.csb", Align::center, Rule::smallScale)
        .background(kCorsetBackground, Rule::heightScale)
        .music("bgm_shuyao.mp3")
        .storyCard("shuyao_juqingka.mp3", "adbottom", 3)
        .rewardReady(RewardReport::addRewardIcons)
        .building(2, "shuyaowu", "jiejing_shuyao"),
    activity(houseCorsetDecor, "houseCorsetDecor", make<UI_zhuangshishuyao>)
        .layout("zhuangshishuyao.csb", Align::center, Rule::smallScale)
        .background(kCorsetBackground, Rule::heightScale)
        .music("bgm_shuyao2.mp3")
        .nextButton(Next::askActivity)
        .heartsFrom(723, 258)
        .hiddenInPhotos("cam_shuyao")
        .toldOfPhotoPanel(),
    activity(houseSlicing, "houseSlicing", make<UI_qiesongzi>)
        .assets(kSlicingAssets)
        .layout(kEmptyLayout, Align::center, Rule::smallScale)
        .background("bg_qiesongzi.csb", Rule::heightScale)
        .music("bgm_qiesongzi.mp3")
        .nextButton()
        .storyCard("qiesongzi_juqingka.mp3", "adbottom", 2)
        .afterInterstitial(houseArchery)
        .building(5, "witchcastle", "jiejing_nvwu")
        .secondSkin()
        .ambience(addSlicingFireflies),
    activity(houseArchery, "houseArchery", make<UI_shoot>)
        .assets(kArcheryAssets)
        .layout("danvwu.csb", Align::center, Rule::smallScale)
        .background("bg_danvwu.csb", Rule::heightScale)
        .music("bgm_danvwu.mp3")
        .heartsFrom(359, 339)
        .ambience(addArcheryGlows),
    activity(houseTable, "houseTable", make<UI_canzhuo>)
        .assets(kTableAssets)
        .layout("canzhuo.csb", Align::center, Rule::smallScale)
        .background("bg_canzhuo.csb", Rule::heightScale)
        .music("bgm_animal.mp3")
        .menuLowered()
        .nextButton(Next::leadToWhenDone, houseMaze, kTableToMazeDelay)
        .topBanner()
        .storyCard("canzhuo_juqingka.mp3", "adtop", 0)
        .building(4, "animal", "jiejing_mogu"),
    activity(houseMaze, "houseMaze", make<MapScene>)
        .assets(kMazeAssets)
        .layout("migong.csb", Align::center, Rule::smallScale)
        .background("bg_migong.csb", Rule::heightScale)
        .music("bgm_animal2.mp3")
        .nextButton()
        .afterInterstitial(houseStreetReturn)
        .heartsFrom(933, 149),
    activity(houseSpa, "houseSpa", make<UI_spa>)
        .assets(kSpaAssets)
        .layout("spa.csb", Align::bottom, Rule::smallScale)
        .background("bg_spa.csb", Rule::heightScale)
        .music(kDressUpMusic)
        .menuLowered()
        .nextButton(Next::askActivity)
        .topBanner()
        .storyCard("spa_juqingka.mp3", "adtop", 3)
        .rewardReady(RewardReport::addRewardIcons)
        .building(8, "fireflydonghua", "jiejing_yinghuochong1")
        .firefly()
        .heartsFrom(650, 433),
    activity(houseDwarfs, "houseDwarfs", make<UI_airen>)
        .assets(kDwarfsFirstVisitAssets)
        .layout(kDwarfsLayout, Align::bottom, Rule::smallScale)
        .background(kDwarfsBackground, Rule::heightScale)
        .music("bgm_airen.mp3")
        .menuLowered()
        .nextButton(Next::leadTo, houseDwarfDecor)
        .storyCard("airen_juqingka.mp3", "adbottom", 0)
        .building(6, "treehouse", "jiejing_shu")
        .secondSkin()
        .heartsFrom(866, 366),
    activity(houseDwarfDecor, "houseDwarfDecor", make<UI_zhuangban>)
        .assets(kDwarfsAssets)
        .layout("airen2.csb", Align::bottom, Rule::smallScale)
        .background("bg2_airen.csb", Rule::heightScale)
        .music("bgm_airen2.mp3")
        .menuLowered()
        .nextButton(Next::leadTo, houseDwarfsAgain)
        .topBanner(),
    activity(houseKiss, "houseKiss", make<UI_kiss>)
        .assets(kKissAssets)
        .layout("kiss.csb", Align::bottom, Rule::smallScale)
        .background("bg_kiss.csb", Rule::heightScale)
        .music("bgm_kiss.mp3")
        .storyCard("kiss_juqingka.mp3", "adbottom", 1)
        .afterInterstitial(houseStreetReturn)
        .building(3, "gongmen", "jiejing_gongmen")
        .secondSkin()
        .heartsFrom(592, 179),
    activity(houseAlbum, "houseAlbum", make<UI_xiangce>)
        .layout("xiangce.csb", Align::bottom, Rule::heightScale)
        .background("bg_xiangce.csb", Rule::heightScale)
        .music("bgm_xiangce.mp3")
        .nextButton(Next::interstitialAfter, houseNone, kAlbumInterstitialDelay)
        .afterInterstitial(houseStreetReturn)
        .building(7, "xiangce", "jiejing_xiangce")
        .hiddenInPhotos("anniuleft", "anniuright"),
    activity(houseDwarfsAgain, "houseDwarfsAgain", make<UI_airen>)
        .assets(kDwarfsAssets)
        .layout(kDwarfsLayout, Align::bottom, Rule::smallScale)
        .background(kDwarfsBackground, Rule::heightScale)
        .music("bgm_airen3.mp3")
        .nextButton(Next::askActivity)
        .heartsFrom(866, 366)
        .hiddenInPhotos("cam_airen")
        .photoButtonsOnActivityNode(),
};

// Every field has its default value. It is a lasting object rather than a temporary, because
// recordOf returns a reference to it.
constexpr HouseRecord kNoHouse{};

// Returns a reference so that use() can assign through it. The static is filled on the first call,
// not at program start, so a lookup made while other files' globals are still being set up also
// finds the game's rows.
HouseTable::Records& inUse() {
    static HouseTable::Records records = HouseTable::gameRecords();
    return records;
}

}  // namespace

// Walks the rows in order and returns the first match, so with a duplicate number the later row
// would never be found. The number is compared, not used as an index: find(houseSpa) passes
// thirteen rows of kHouses and returns the fourteenth. This lets rows be moved or inserted freely.
const HouseRecord* HouseTable::find(int house) {
    // records() returns by value while the address of a record leaves this function, so Records
    // has to refer to rows stored elsewhere and not own copies of them.
    for (const HouseRecord& record : records()) {
        if (record.number == house) {
            return &record;
        }
    }
    // Null tells the caller that the records in use have no such house, which recordOf does not
    // reveal.
    return nullptr;
}

// For callers that want to read fields without a null check: an unknown number yields the default
// record. Use find where a missing house must be told apart from a real one.
const HouseRecord& HouseTable::recordOf(int house) {
    const HouseRecord* record = find(house);
    return record ? *record : kNoHouse;
}

HouseTable::Records HouseTable::records() { return inUse(); }

// Always the built-in table, whatever use() has put in place, so it can also serve to go back to
// the game's rows.
HouseTable::Records HouseTable::gameRecords() { return {std::begin(kHouses), std::end(kHouses)}; }

// The caller keeps the returned value and passes it to use() again to restore the former records.
// The rows handed in must live as long as they are in use. Pointers and references obtained
// earlier still lead to the former rows.
HouseTable::Records HouseTable::use(Records records) {
    // Copied before the assignment below, which overwrites the shared value.
    Records before = inUse();
    inUse() = records;
    return before;
}
