/*
 * Supplies the fixed data of a street of buildings: the skeleton and house of each, the slots each
 * gift box decorates, and where the hearts start for the house just left. Buildings are known by
 * their row in kBuildings, so kSecondSkinBuildings and the building number of a Decoration both
 * depend on that order. A gift lookup walks the decoration table and hands out a pointer into it.
 */
#include "street/StreetTables.h"

namespace street {

// Insert or move a row only together with every index that counts on it, kCastle (0) and
// kFirstFirefly (8) included. The last three rows share one layout node, and just the first of
// them opens a house.
const Building kBuildings[11] = {
    {"castle", "jiejing_chengbao", houseDressUp},
    {"room", "jiejing_fangzi", houseFindItems},
    {"shuyaowu", "jiejing_shuyao", houseCorset},
    {"gongmen", "jiejing_gongmen", houseKiss},
    {"animal", "jiejing_mogu", houseTable},
    {"witchcastle", "jiejing_nvwu", houseSlicing},
    {"treehouse", "jiejing_shu", houseDwarfs},
    {"xiangce", "jiejing_xiangce", houseAlbum},
    {"fireflydonghua", "jiejing_yinghuochong1", houseSpa},
    {"fireflydonghua", "jiejing_yinghuochong2", -1},
    {"fireflydonghua", "jiejing_yinghuochong3", -1},
};

const std::vector<int> kSecondSkinBuildings = {0, 1, 3, 5, 6};

namespace {

// Both ends count: "shu_hua", 1, 5 gives shu_hua1 to shu_hua5. A last below first gives an empty
// list.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        names.push_back(stem + std::to_string(i));
    }
    return names;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

const std::vector<Decoration>& decorations() {
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    // Bits are distinct within a building but begin again at 2 for the next, so a bit has meaning
    // only together with its building.
    static const std::vector<Decoration> table = {
        {"castletop_giftbox", 0, 2, numbered("chengbao_zhuangshi", 1, 4), "chengbao_zhuangshi1"},
        {"flag_giftbox", 0, 4, numbered("chengbao_qizhi", 1, 5), "chengbao_qizhi1"},
        {"room1_giftbox", 1, 2,
         joined(numbered("fangjian_zhuangshiyan", 1, 4), {"fangjian_zhuangshi1", "fangjian_zhuangshi2"}),
         "fangjian_zhuangshiyan1"},
        {"room2_giftbox", 1, 4, numbered("fangjian_zhuangshicao", 1, 2), "fangjian_zhuangshicao1"},
        {"vault1_giftbox", 3, 2, numbered("gongmen_xin", 1, 5), "gongmen_xin1"},
        {"vault2_giftbox", 3, 4, numbered("gongmen_caotiao", 1, 2), "gongmen_caotiao1"},
        {"vault3_giftbox", 3, 8, numbered("gongmen_quan", 1, 5), "gongmen_quan1"},
        {"", 3, 16, {"gongmen_guozi"}, "gongmen_guozi"},
        {"witch_giftbox",
         5,
         2,
         {"nvwu_kulou1", "nvwu_kulou2", "nvwu_xiaogui", "nvwu_gutou1", "nvwu_gutou2"},
         "nvwu_kulou2"},
        {"tree1_giftbox", 6, 2, joined(numbered("shu_ye", 1, 6), numbered("shu_teng", 1, 7)), "shu_ye1"},
        {"tree2_giftbox", 6, 4, numbered("shu_hua", 1, 5), "shu_hua1"},
    };
    return table;
}

const Decoration* decorationForGift(const std::string& gift) {
    // The bit 16 row has an empty gift name, so without this check an empty gift would find
    // gongmen_guozi.
    if (gift.empty()) {
        return nullptr;
    }
    for (const Decoration& decoration : decorations()) {
        if (gift == decoration.gift) {
            return &decoration;
        }
    }
    return nullptr;
}

HeartStart heartStartFor(int lastHouse) {
    switch (lastHouse) {
        case houseDressUp:
            return {659, 579};
        case houseSilhouette:
        case houseFindItems:
            return {1082, 176};
        case houseCorsetDecor:
            return {723, 258};
        case houseArchery:
            return {359, 339};
        case houseMaze:
            return {933, 149};
        case houseSpa:
            return {650, 433};
        case houseKiss:
            return {592, 179};
        case houseDwarfs:
        case houseDwarfsAgain:
            return {866, 366};
        default:
            // A house without a start of its own gets the origin.
            return {0, 0};
    }
}

}  // namespace street
