// The corset lacing: the choice and its lock, the ropes' links, right and wrong drops, lace pieces, praise, the finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ADManager.h"
#include "app/HouseActivity.h"
#include "games/physics/JointSprite.h"
#include "games/physics/UI_shuyao.h"
#include "games/physics/UI_zhuangshishuyao.h"
#include "state/GameData.h"
#include "state/HandOvers.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

// Where the choice panel shows corset i's icon.
Vec2 iconAt(int i) { return Vec2(352 + 160 * (i - 1), 520); }
// Beside the corset: no eyelet is near.
const Vec2 kNoEyelet(300, 470);
// The icons have grown this long after the story card.
constexpr double kIconsGrown = 1.2;

class ShuyaoTest : public testsupport::AppFixture {
protected:
    UI_shuyao* game() const { return dynamic_cast<UI_shuyao*>(HouseActivity::runningMediator()); }

    // The house with its story card gone and corset i chosen, both ropes arrived.
    void chooseCorset(int i) {
        startAt(houseCorset);
        passStoryCard();
        ASSERT_NE(game(), nullptr);
        wait(kIconsGrown);
        tap(iconAt(i));
        ASSERT_EQ(game()->getShuyaoIndex(), i);
        waitUntilReady();
    }
    void waitUntilReady() {
        for (int i = 0; i < 600 && !game()->getRopesReady(); ++i)
            frames(1);
        ASSERT_TRUE(game()->getRopesReady());
    }
    Vec2 worldOf(engine::Node* node, const Vec2& local) const { return node->getParent()->convertToWorldSpace(local); }
    Vec2 eyeletAt(int side, int k) const {
        engine::Node* hole = game()->eyelet(side, k);
        return worldOf(hole, hole->getPosition());
    }
    // Takes a rope by its handle and lets go with the finger at a point.
    void dragRopeTo(bool rope1, const Vec2& to) {
        JointSprite* handle = game()->getHandle(rope1);
        ASSERT_NE(handle, nullptr);
        const Vec2 from = worldOf(handle, handle->getPosition());
        director->queueTouch(EventTouch::EventCode::BEGAN, from);
        frames(1);
        for (int step = 1; step <= 20; ++step) {
            director->queueTouch(EventTouch::EventCode::MOVED, from + (to - from) * (step / 20.0f));
            frames(1);
        }
        director->queueTouch(EventTouch::EventCode::ENDED, to);
        frames(1);
    }
    // A correct lace of a rope at its next eyelet, then the new rope's arrival.
    void lace(bool rope1) {
        const int laced = game()->getLacedCount();
        dragRopeTo(rope1, eyeletAt(rope1 ? 1 : 2, game()->getNextHole(rope1)));
        ASSERT_EQ(game()->getLacedCount(), laced + 1);
        if (game()->getLacedCount() < UI_shuyao::kLacesToFinish)
            waitUntilReady();
    }
    // Plays of the sounds whose names start so ("biaoyang" is any of the praises).
    size_t played(const std::string& sound) const {
        return testsupport::countStarting(trace.untimed(), "effect play " + sound);
    }
};

TEST_F(ShuyaoTest, TheIconsGrowInTurnAndACorsetIsChosenWithItsSound) {
    startAt(houseCorset);
    passStoryCard();
    engine::Node* panel = game()->getReaderUINode()->getChildByName("xuanshuyao");
    ASSERT_NE(panel, nullptr);
    engine::Node* third = panel->getChildByName("shuyao3_xuan_shuyao");
    EXPECT_LT(third->getScaleX(), 1.0f) << "the third icon is still growing";
    wait(kIconsGrown);
    EXPECT_FLOAT_EQ(third->getScaleX(), 1.0f);
    tap(iconAt(2));
    EXPECT_EQ(game()->getShuyaoIndex(), 2);
    EXPECT_EQ(handOvers().chosenCorset, 2);
    EXPECT_EQ(played("liftbutton.mp3"), 1u);
}

TEST_F(ShuyaoTest, TheLockedThirdCorsetTakesAVideoAndAFreedOneIsChosenAtOnce) {
    startAt(houseCorset);
    ADManager::cacheRewardDone(true, 3);
    passStoryCard();
    wait(kIconsGrown);
    engine::Node* icon = game()->getReaderUINode()->getChildByName("xuanshuyao")->getChildByName("shuyao3_xuan_shuyao");
    ASSERT_NE(icon->getChildByName("RewardLock"), nullptr);
    // Remembered before the tap because the check below is on the difference: a single video is
    // used up.
    const int videos = ADManager::rewardCount;
    // The first tap pays for the corset with a video, takes the lock off and sets entry 0 of the
    // stored flags, but chooses nothing. It takes a second tap to choose.
    tap(iconAt(3));
    EXPECT_EQ(game()->getShuyaoIndex(), 0) << "the touch only asks for the video";
    EXPECT_EQ(icon->getChildByName("RewardLock"), nullptr);
    EXPECT_TRUE(GameData::getInstance()->gethuazhuangADVector()[0]);
    EXPECT_EQ(ADManager::rewardCount, videos - 1);
    tap(iconAt(3));
    EXPECT_EQ(game()->getShuyaoIndex(), 3);
}

TEST_F(ShuyaoTest, AThirdCorsetFreedBeforeIsChosenAtOnce) {
    startAt(houseCorset);
    // Works on a copy of the flags and writes it back, so the other entries keep their values.
    GameData::BoolList freed = GameData::getInstance()->gethuazhuangADVector();
    freed[0] = true;
    GameData::getInstance()->sethuazhuangADVector(freed);
    // A video is on offer here too, so being chosen at the first tap shows that the stored flag
    // decided it, not a lack of videos.
    ADManager::cacheRewardDone(true, 3);
    engine::Node* icon = game()->getReaderUINode()->getChildByName("xuanshuyao")->getChildByName("shuyao3_xuan_shuyao");
    EXPECT_EQ(icon->getChildByName("RewardLock"), nullptr);
    passStoryCard();
    wait(kIconsGrown);
    tap(iconAt(3));
    EXPECT_EQ(game()->getShuyaoIndex(), 3);
}

TEST_F(ShuyaoTest, GrabsWaitUntilTheRopesHaveArrived) {
    startAt(houseCorset);
    passStoryCard();
    tap(iconAt(1));
    wait(4.2);
    // At this moment there are links and a handle to touch, so the missing grab sound below comes
    // from the ropes not being ready.
    ASSERT_FALSE(game()->getRope(true).empty()) << "the ropes are there but still swinging in";
    EXPECT_FALSE(game()->getRopesReady());
    JointSprite* handle = game()->getHandle(true);
    tap(worldOf(handle, handle->getPosition()));
    EXPECT_EQ(played("naqiwupin.mp3"), 0u);
}

// The new rope for next eyelet k has 17 - 2k links: 15 for the first two ropes and after a rope's first
// lace, then 13, 11, ...; from the ninth eyelet on, one link (never none).
TEST_F(ShuyaoTest, RopesGetShorterLaceByLace) {
    chooseCorset(1);
    EXPECT_EQ(game()->getRope(true).size(), 15u);
    EXPECT_EQ(game()->getRope(false).size(), 15u);
    // Lacing eyelet 1, 2 and 3 brings a new rope of 17 - 2 = 15, 17 - 4 = 13 and 17 - 6 = 11
    // links.
    const size_t expected[] = {15, 13, 11};
    for (size_t links : expected) {
        lace(true);
        EXPECT_EQ(game()->getRope(true).size(), links);
    }
    // Eyelet 8 gives 17 - 16 = 1 by the formula. Eyelets 9 and 12 would give -1 and -7, which are
    // raised to 1.
    const int counts[][2] = {{1, 15}, {5, 7}, {8, 1}, {9, 1}, {12, 1}};
    for (const auto& row : counts)
        EXPECT_EQ(UI_shuyao::ropeLinkCount(row[0]), row[1]) << "eyelet " << row[0];
}

TEST_F(ShuyaoTest, ACorrectLaceMarksTheEyeletAndTheNextRopeComesFromTheOtherSide) {
    chooseCorset(1);
    const Vec2 hole = game()->eyelet(1, 1)->getPosition();
    // Drags directly, without the lace helper, because that waits until the new rope is ready and
    // would skip the stages checked here.
    dragRopeTo(true, eyeletAt(1, 1));
    ASSERT_EQ(game()->getLacedCount(), 1);
    // The new rope waits 0.4 s held straight at the lace's angle, then swings in for 0.8 s.
    const float angle = game()->getFixedAngle(true);
    EXPECT_NE(angle, 0.0f);
    for (JointSprite* link : game()->getRope(true))
        EXPECT_FLOAT_EQ(link->getRotation(), angle);
    EXPECT_FALSE(game()->getRopesReady());
    // The waits sit on both sides of the limits: 0.45 s is past the 0.4 s hold, 1.15 s is still
    // inside the swing that ends at 1.2 s, and 1.25 s is beyond it.
    wait(0.45);
    EXPECT_EQ(game()->getFixedAngle(true), 0.0f);
    wait(0.7);
    EXPECT_FALSE(game()->getRopesReady());
    wait(0.1);
    EXPECT_TRUE(game()->getRopesReady());
    EXPECT_EQ(played("correct.mp3"), 1u);
    EXPECT_EQ(game()->getNextHole(true), 2);
    // A lace moves on the next eyelet of its own rope and leaves the other rope's alone.
    EXPECT_EQ(game()->getNextHole(false), 1);
    const std::vector<JointSprite*>& rope = game()->getRope(true);
    // The last link of the list is the one fixed at the eyelet, and the handle hangs at the free
    // end.
    EXPECT_EQ(rope.back()->getPosition(), hole) << "the new rope is fixed at the laced eyelet";
    EXPECT_LT(game()->getHandle(true)->getPositionX(), hole.x) << "after eyelet 1 the new rope comes from the right";
}

TEST_F(ShuyaoTest, TheOtherSidesExpectedEyeletCountsAsWrong) {
    handOvers().corsetMisses = 0;
    chooseCorset(1);
    dragRopeTo(true, eyeletAt(2, 1));
    EXPECT_EQ(played("wrong.mp3"), 1u) << "once: nothing on side 1 was hit";
    EXPECT_EQ(handOvers().corsetMisses, 1);
    EXPECT_EQ(game()->getLacedCount(), 0);
    EXPECT_EQ(game()->getNextHole(true), 1);
    EXPECT_EQ(played("correct.mp3"), 0u);
}

TEST_F(ShuyaoTest, ADropOnNoEyeletChangesNothingAndTheRopeCanBeTakenAgain) {
    handOvers().corsetMisses = 0;
    chooseCorset(1);
    dragRopeTo(true, kNoEyelet);
    EXPECT_EQ(played("wrong.mp3"), 0u);
    EXPECT_EQ(played("correct.mp3"), 0u);
    EXPECT_EQ(handOvers().corsetMisses, 0);
    EXPECT_LT(game()->getHandle(true)->getPosition().distance(kNoEyelet), 40.0f)
        << "the rope stays where it was let go";
    lace(true);
    EXPECT_EQ(game()->getNextHole(true), 2);
}

// Corset 1 keeps a piece of every lace, corset 2 of even eyelets only, corset 3 of odd ones.
struct PieceRow {
    int corset;
    size_t afterFirst;
    size_t afterSecond;
};

class ShuyaoPiecesTest : public ShuyaoTest, public ::testing::WithParamInterface<PieceRow> {};

TEST_P(ShuyaoPiecesTest, LacePiecesAreKeptByCorsetAndEyeletParity) {
    const PieceRow row = GetParam();
    chooseCorset(row.corset);
    // Both laces use rope 1, so an odd eyelet is followed by an even one. Corset 2 keeps nothing
    // and then one piece; corset 3 keeps one and adds none.
    lace(true);
    EXPECT_EQ(game()->getLacedPieces().size(), row.afterFirst);
    lace(true);
    EXPECT_EQ(game()->getLacedPieces().size(), row.afterSecond);
}

INSTANTIATE_TEST_SUITE_P(Corsets, ShuyaoPiecesTest,
                         ::testing::Values(PieceRow{1, 1, 2}, PieceRow{2, 0, 1}, PieceRow{3, 1, 1}));

class ShuyaoFinishedLacesTest : public ShuyaoTest, public ::testing::WithParamInterface<int> {};

// The side-1 cords of the finished corset wait unseen until the finish fades them in one by one.
TEST_P(ShuyaoFinishedLacesTest, SideOneCordsAreUnseenUntilTheFinishFadesThemIn) {
    const int corset = GetParam();
    chooseCorset(corset);
    engine::Node* side1 = game()->getReaderUINode()->getChildByName("shuyao" + std::to_string(corset) + "_1");
    ASSERT_NE(side1, nullptr);
    ASSERT_TRUE(side1->isVisible());
    auto cord = [side1](int j) { return side1->getChildByName("dai1_" + std::to_string(j)); };
    for (int j = 1; j <= 5; ++j) {
        ASSERT_NE(cord(j), nullptr) << j;
        EXPECT_FALSE(cord(j)->isVisible() && cord(j)->getOpacity() > 0) << "dai1_" << j << " before the finish";
    }
    EXPECT_TRUE(side1->getChildByName("suolve_shuyao")->isVisible());
    game()->bravo();
    // After the two guide pictures, cord j is child j + 1: it fades in from (j + 1) * 0.4 s for 0.2 s.
    wait(0.7);
    EXPECT_TRUE(cord(1)->isVisible());
    EXPECT_EQ(cord(1)->getOpacity(), 0) << "not yet";
    wait(0.4);
    EXPECT_EQ(cord(1)->getOpacity(), 255);
    EXPECT_EQ(cord(2)->getOpacity(), 0);
    wait(1.6);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_TRUE(cord(j)->isVisible()) << j;
        EXPECT_EQ(cord(j)->getOpacity(), 255) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Corsets, ShuyaoFinishedLacesTest, ::testing::Values(1, 2, 3));

TEST_F(ShuyaoTest, ALacePieceRunsFromTheEyeletBackAndNeverHasNoLinks) {
    chooseCorset(1);
    lace(true);
    ASSERT_EQ(game()->getLacedPieces().size(), 1u);
    const std::vector<JointSprite*>& piece = game()->getLacedPieces().front();
    const Vec2 hole = game()->eyelet(1, 1)->getPosition();
    // Eyelet 0 is where the rope starts before the first lace, so the first piece runs between
    // eyelets 1 and 0.
    const Vec2 start = game()->eyelet(1, 0)->getPosition();
    EXPECT_EQ(piece.front()->getPosition(), hole);
    EXPECT_GT(piece.size(), 1u);
    EXPECT_LT(piece.back()->getPosition().distance(start), piece.front()->getPosition().distance(start));
    // Two eyelets closer than one link's step still leave a piece with its one link at the eyelet.
    game()->createRopeDone(hole + Vec2(0, 1), hole, -90);
    // The two points were 1 unit apart, less than a link's length, so dividing the distance by the
    // step would leave no link at all.
    ASSERT_EQ(game()->getLacedPieces().size(), 2u);
    ASSERT_EQ(game()->getLacedPieces().back().size(), 1u);
    EXPECT_EQ(game()->getLacedPieces().back().front()->getPosition(), hole);
}

TEST_F(ShuyaoTest, TenLacesPraiseEveryThirdShowTheCorsetAndLeadToTheDecoration) {
    chooseCorset(2);
    dragRopeTo(false, eyeletAt(1, 1));
    for (int k = 0; k < 5; ++k) {
        for (bool rope1 : {true, false}) {
            lace(rope1);
            const int laced = game()->getLacedCount();
            EXPECT_EQ(played("biaoyang"), static_cast<size_t>(laced / 3)) << "after lace " << laced;
        }
    }
    EXPECT_EQ(played("praise4.mp3"), 1u);
    engine::Node* finished = game()->getReaderUINode()->getChildByName("shuyao2_1");
    EXPECT_TRUE(finished->isVisible());
    EXPECT_TRUE(game()->getReaderUINode()->getChildByName("shuyao2_2")->isVisible());
    // The finished corset takes no more grabs.
    JointSprite* handle = game()->getHandle(true);
    tap(worldOf(handle, handle->getPosition()));
    EXPECT_EQ(played("naqiwupin.mp3"), 11u) << "ten laces and the wrong drop";
    wait(2);
    EXPECT_TRUE(game()->getRope(true).empty());
    EXPECT_EQ(game()->getHandle(false), nullptr);
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseCorsetDecor);
    EXPECT_EQ(handOvers().chosenCorset, 2);
    EXPECT_EQ(handOvers().corsetMisses, 1);
}

TEST_F(ShuyaoTest, ASecondLacingIsRatedByItsOwnMisses) {
    chooseCorset(1);
    dragRopeTo(true, eyeletAt(2, 1));
    ASSERT_EQ(handOvers().corsetMisses, 1);
    GameScene::setLoading(GameScene::gameScene, houseCorset, 0, true);
    wait(1);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(handOvers().corsetMisses, 0);
}

}  // namespace
