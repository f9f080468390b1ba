/*
 * Supplies the street's fixed data and the lookups on it. The building list is put together anew
 * on each call from the house records and two extra fireflies, then sorted into street order. The
 * decorations sit in one table that lives as long as the program, and the gift lookup hands out
 * pointers into it. Heart starts come from the house records, with the layout's origin as
 * fallback.
 */
#include "street/StreetTables.h"

#include <algorithm>

#include "app/HouseTable.h"

namespace street {

namespace {

// The two fireflies that belong to no house; the first firefly is the spa's building.
constexpr StreetBuilding kHouselessFireflies[] = {
    {9, "fireflydonghua", "jiejing_yinghuochong2", false, true},
    {10, "fireflydonghua", "jiejing_yinghuochong3", false, true},
};

// The hearts of a house without a start of its own fly from the street layout's origin.
constexpr HeartStart kStreetLayoutOrigin{};

// Both ends are included: "shu_hua" from 1 to 5 gives shu_hua1 to shu_hua5. A first number above
// the last gives an empty list.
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

std::vector<Building> buildings() {
    std::vector<Building> all;
    for (const HouseRecord& record : HouseTable::records()) {
        if (record.hasBuilding()) {
            // The entry keeps a pointer to the record, so the house table's records must outlive
            // the list.
            all.push_back({record.building, &record});
        }
    }
    for (const StreetBuilding& firefly : kHouselessFireflies) {
        all.push_back({firefly, nullptr});
    }
    // Entries with equal order keep the sequence they were added in, houses before the extra
    // fireflies.
    std::stable_sort(all.begin(), all.end(),
                     [](const Building& a, const Building& b) { return a.look.order < b.look.order; });
    return all;
}

const std::vector<Decoration>& decorations() {
    // Within a building each row has its own power of two, so opened decorations can be combined
    // in one number. Each target slot is also one of its row's slots.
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
    // An empty name is turned away before the search, so it can't match a row.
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
    const HouseRecord* record = HouseTable::find(lastHouse);
    return record && record->heartStart.known ? record->heartStart : kStreetLayoutOrigin;
}

}  // namespace street
