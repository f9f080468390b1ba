/*
 * Holds two fixed tables, each built on the first call and handed out by const reference, where a
 * disturber row names its creature by row number.
 */
#include "games/casual/KissCreatures.h"

#include "games/casual/KissAssets.h"

namespace kiss {

const std::array<KissCreature, kCreatureCount>& creatures() {
    using Kind = KissCreatureKind;
    // Row order matters: the first number in each row of disturbers() is an index into this table.
    static const std::array<KissCreature, kCreatureCount> table = {{
        {"qinwen_airen", "donghua2", Kind::disturber},
        {"qinwen_caocong", "donghua1", Kind::bush},
        {"qinwen_gou", "donghua4", Kind::disturber},
        {"qinwen_hudie", "donghua4", Kind::decoration},
        {"qinwen_mifeng", "donghua2", Kind::silent},
        {"qinwen_niao", "birddonghua", Kind::disturber},
        {"qinwen_qingwa", "donghua4", Kind::decoration},
        {"qinwen_yanshu", "donghua4", Kind::disturber},
        {"qinwen_yu", "donghua3", Kind::decoration},
        {"qinwen_zhizhu", "donghua4", Kind::decoration},
    }};
    return table;
}

const std::array<KissDisturber, kDisturberCount>& disturbers() {
    // The last row's 7, for example, leads to qinwen_yanshu in creatures(). The one creature of
    // kind bush has its row at kBushDisturber, so these rows can't be reordered freely.
    static const std::array<KissDisturber, kDisturberCount> table = {{
        {0, "airentanhao", "kissairen2.mp3", 1.0f, nullptr, 0},
        {1, "tuzitanhao", kKissdongwu2Sound, 1.2f, kKissdongwu3Sound, 1.7f},
        {2, "goutanhao", "kissdog2.mp3", 1.0f, nullptr, 0},
        {5, "niaotanhao", "kissbird2.mp3", 1.8f, "kissbird3.mp3", 1.8f},
        {7, "yanshutanhao", "kissdishu2.mp3", 1.2f, nullptr, 0},
    }};
    return table;
}

}  // namespace kiss
