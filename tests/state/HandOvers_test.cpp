// The values houses leave for one another: where a fresh app starts them, and the archery's new battle.
#include <gtest/gtest.h>

#include "state/GameData.h"
#include "state/HandOvers.h"
#include "support/EngineFixture.h"

namespace {

class HandOversTest : public testsupport::EngineFixture {
protected:
    // Every hand-over away from its start, as a played app leaves them.
    static void play() {
        HandOvers& h = handOvers();
        h.archeryArrows = 39;
        h.archeryGuided = true;
        h.archeryMisses = 4;
        h.chosenCorset = 3;
        h.corsetMisses = 2;
        h.dwarfDecorations = {{1, 0}, {2, 4}};
        h.dwarfDecorationMisses = 5;
        h.mazeTakesTouches = false;
    }
};

TEST_F(HandOversTest, AFreshAppStartsEveryHandOverAfresh) {
    play();
    director->reset();
    const HandOvers& h = handOvers();
    EXPECT_EQ(h.archeryArrows, 8) << "the arrows of an archery visit without slicing first";
    EXPECT_FALSE(h.archeryGuided);
    EXPECT_EQ(h.archeryMisses, 0);
    EXPECT_EQ(h.chosenCorset, 1) << "the decoration without lacing first shows the first corset";
    EXPECT_EQ(h.corsetMisses, 0);
    EXPECT_TRUE(h.dwarfDecorations.empty());
    EXPECT_EQ(h.dwarfDecorationMisses, 0);
    EXPECT_TRUE(h.mazeTakesTouches);
}

TEST_F(HandOversTest, ANewArcheryBattleClearsTheTargetsAndMissesOnly) {
    play();
    GameData::getInstance()->shootStateVector = {1, 1, 0};
    startNewArcheryBattle();
    EXPECT_EQ(GameData::getInstance()->shootStateVector, (std::vector<int>{0, 0, 0, 0}));
    const HandOvers& h = handOvers();
    EXPECT_EQ(h.archeryMisses, 0);
    EXPECT_EQ(h.archeryArrows, 39) << "the nuts from the slicing game stay";
    EXPECT_TRUE(h.archeryGuided);
}

}  // namespace
