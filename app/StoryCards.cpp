/*
 * Keeps the story cards in a constant table and searches it by house: 19 gives the third card, 20
 * gives null. Returned pointers stay valid because the table has static storage.
 */
#include "app/StoryCards.h"

namespace StoryCards {

namespace {
constexpr Card kCards[] = {
    {5, "dressup_juqingka.mp3", "adtop", 2},    {18, "zhaowupin_juqingka.mp3", "adtop", 1},
    {19, "shuyao_juqingka.mp3", "adbottom", 3}, {21, "qiesongzi_juqingka.mp3", "adbottom", 2},
    {23, "canzhuo_juqingka.mp3", "adtop", 0},   {25, "spa_juqingka.mp3", "adtop", 3},
    {26, "airen_juqingka.mp3", "adbottom", 0},  {28, "kiss_juqingka.mp3", "adbottom", 1},
};
}  // namespace

const Card* find(int house) {
    for (const Card& card : kCards) {
        if (card.house == house) {
            return &card;
        }
    }
    return nullptr;
}

}  // namespace StoryCards
