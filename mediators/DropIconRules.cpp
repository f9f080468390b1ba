/*
 * Decides from an item's name how its icon looks while the caller does the drawing: which picture
 * it comes from, its tilt and whether it keeps its size. The functions are separate lookups in
 * constant tables and change no state, so they can be called in any order.
 */
#include "mediators/DropIconRules.h"

namespace DropIconRules {
namespace {

struct NamedPicture {
    const char* name;
    const char* picture;
};

constexpr NamedPicture kPictures[] = {
    {"shower", "_shower.png"},
    {"lemon1_mask", "lemon1_mask.png"},
    {"lemon2_mask", "lemon2_mask.png"},
    {"pouch_1", "pouch1.png"},
    {"pouch_2", "pouch2.png"},
    {"_juanfajuan_guanka4", "juanfajuan_guanka4.png"},
    {"jingyou2_1_spa", nullptr},  // a copy of the item
    {"_3bangtui_guanka5", "3bangtui_guanka5.png"},
    {"maojin2_mask", "maojin_2_mask.png"},
    {"bitie", "_bitie.png"},
};

struct Tilt {
    bool contains;
    const char* name;
    float angle;
};

// Containment rows first, in this order, then exact names.
constexpr Tilt kTilts[] = {
    {true, "eyebrowpencil", -45},      {true, "yanxian_brush", -40},
    {true, "browbrushshua", -35},      {true, "blush_brush", -30},
    {true, "cuchungao_box", -30},      {true, "acne_needle5_mask", 45},
    {true, "eyeshadow_brush", -35},    {true, "brush2", 0},
    {false, "shuzi_guanka4", 0},       {false, "2yaogao_2_guanka5", -30},
    {false, "4zhen_guanka5", 29},      {false, "niezi1_mask", 45},
    {false, "browclipper1", 45},       {false, "mianqian5_mask", -45},
    {false, "beimobrush2_spa", -45},   {false, "brush3_spa", -35},
    {false, "brush4_spa", -35},        {false, "anmochui3_spa", 30},
    {false, "meibaibrush_makeup", 45}, {false, "biaohuagongju", 45},
    {false, "penqiangbi", 45},         {false, "cenaiyoudao", 60},
    {false, "shangnaiyoudao", 60},     {false, "dao_zhizuo", 45},
};

// Shared by iconFor() and keepsSize(), so a change here alters both the picture's source and its
// size.
bool isBottle(const std::string& name) { return name.find("bottle") != std::string::npos; }

}  // namespace

// Exact rows come before the bottle test: "pouch_1" gives its picture, "milk_bottle" a copy of the
// item, and "spoon" the item's texture.
IconChoice iconFor(const std::string& name) {
    for (const NamedPicture& row : kPictures) {
        if (name == row.name) {
            return row.picture ? IconChoice{IconSource::picture, row.picture} : IconChoice{IconSource::itemCopy, ""};
        }
    }
    if (isBottle(name)) {
        return {IconSource::itemCopy, ""};
    }
    return {IconSource::itemTexture, ""};
}

// No value means that no row matched, which differs from a row that sets 0, such as
// "shuzi_guanka4".
std::optional<float> tiltFor(const std::string& name) {
    for (const Tilt& row : kTilts) {
        // The first match wins, so row order matters. A containment row also takes longer names:
        // "blush_brush_2" gets -30.
        bool match = row.contains ? name.find(row.name) != std::string::npos : name == row.name;
        if (match) {
            return row.angle;
        }
    }
    return std::nullopt;
}

bool keepsSize(const std::string& name, bool houseKeepsSize) { return houseKeepsSize || isBottle(name); }

}  // namespace DropIconRules
