// The dressing room's two lists: their level and reward locks, and what a tap on a locked icon does.
#include <gtest/gtest.h>

#include "app/UI_alert.h"
#include "engine/scene/Sprite.h"
#include "tests/dressup/DressUpFixture.h"

namespace {

using Positions = std::vector<int>;

// Enters the dressing room with a chosen level and video state, then reads the locks from the
// badge children on the list cells and from the records in GameData. Level and video state have to
// be set before the story card is passed, because the lists fill after that. Taps go straight to
// the list's click handler, and their effects are read from the sounds played, the princess's
// parts and the calls made to the host.
class DressUpListsTest : public testsupport::DressUpFixture {};

TEST_F(DressUpListsTest, DressesAndTheFifthHairStyleAreLockedByLevel) {
    // Each row gives the positions still locked at that level. At level 2 the badges for levels 1
    // and 2 have gone from positions 1 and 3, leaving 5, 7, 8 and 9. Positions 7 and 8 share a
    // badge, so both open at level 4.
    const struct {
        int level;
        Positions dresses;
        Positions hair;
    } cases[] = {{0, {1, 3, 5, 7, 8, 9}, {5}},
                 {1, {3, 5, 7, 8, 9}, {5}},
                 {2, {5, 7, 8, 9}, {5}},
                 {3, {7, 8, 9}, {5}},
                 {4, {9}, {5}},
                 {5, {}, {}}};
    // Indexed by list position; the empty entries are positions that no row above expects to be
    // locked.
    const char* const badge[] = {"",
                                 "lv1_dressup.png",
                                 "",
                                 "lv2_dressup.png",
                                 "",
                                 "lv3_dressup.png",
                                 "",
                                 "lv4_dressup.png",
                                 "lv4_dressup.png",
                                 "lv5_dressup.png"};
    for (const auto& c : cases) {
        director->reset();
        enter(c.level);
        ASSERT_NE(dress, nullptr);
        EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagLevelBadge), c.dresses) << "level " << c.level;
        EXPECT_EQ(positionsWith(listHair, ListIconMediator::kTagLevelBadge), c.hair) << "level " << c.level;
        for (int p : c.dresses) {
            auto* shown =
                dynamic_cast<engine::Sprite*>(cell(listDress, p)->getChildByTag(ListIconMediator::kTagLevelBadge));
            EXPECT_EQ(shown->getImageName(), badge[p]) << "level " << c.level << " position " << p;
        }
        if (!c.hair.empty()) {
            auto* shown =
                dynamic_cast<engine::Sprite*>(cell(listHair, 5)->getChildByTag(ListIconMediator::kTagLevelBadge));
            EXPECT_EQ(shown->getImageName(), "lv5_dressup.png");
        }
    }
}

TEST_F(DressUpListsTest, RewardBadgesShowOnlyWhileAVideoIsReadyAndTheItemIsStillLocked) {
    // Level 5 removes every level lock, so only the reward locks can affect the result.
    enter(5, false);
    EXPECT_EQ(positionsWith(listHair, ListIconMediator::kTagRewardBadge), Positions{});
    EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagRewardBadge), Positions{});
    // Without a video the reward positions act as unlocked: the hair goes on.
    tapIcon(listHair, 1);
    // The style's index is not its list position: position 1 puts on hair 3.
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), 3);

    director->reset();
    // The steps of enter() are written out here because the opened flag has to be set after the
    // house starts and before the lists fill.
    startAt(houseDressUp);
    GameData::getInstance()->level = 5;
    GameData::getInstance()->listFlagVectors[6][4] = true;  // the dress at 4 was opened before
    ADManager::cacheRewardDone(true, 2);
    passStoryCard();
    wait(0.1);
    dress = DressUpMediator::DressUpMediatorInstance;
    EXPECT_EQ(positionsWith(listHair, ListIconMediator::kTagRewardBadge), (Positions{1, 3, 4}));
    // Position 4 would carry a badge too, but its flag marks it as opened, so one dress badge
    // remains.
    EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagRewardBadge), Positions{6});
    EXPECT_EQ(GameData::getInstance()->listRewardIconVector1.size(), 3u);
    EXPECT_EQ(GameData::getInstance()->listRewardIconVector2.size(), 1u);
}

TEST_F(DressUpListsTest, AVideoThatBecomesReadyBadgesTheOpenLists) {
    enter(5, false);
    // Here the lists are already filled, so the badges must be added to existing cells.
    ADManager::cacheRewardDone(true, 2);
    EXPECT_EQ(positionsWith(listHair, ListIconMediator::kTagRewardBadge), (Positions{1, 3, 4}));
    EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagRewardBadge), (Positions{4, 6}));
    ADManager::cacheRewardDone(true, 2);
    EXPECT_EQ(GameData::getInstance()->listRewardIconVector1.size(), 3u) << "a cell gets one badge only";
}

TEST_F(DressUpListsTest, ALevelLockedDressOpensTheLevelPopupAndNothingElse) {
    enter(0);
    // A known value, so that any dress put on by the tap would show up as a change.
    GameData::getInstance()->setDressIndex(-1);
    const std::string skirt = partShown("chushidress_4");
    // Drops the sounds of entering the room, so played() reports only what the tap caused.
    trace.clear();
    tapIcon(listDress, 3);
    UI_alert* popup = nullptr;
    // The popup is attached to the list itself, so it is looked for among the list's children.
    for (engine::Node* child : listOf(listDress)->getChildren()) {
        if (auto* found = dynamic_cast<UI_alert*>(child))
            popup = found;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), UI_alert::kMessage);
    EXPECT_TRUE(played("dressup.mp3"));
    EXPECT_FALSE(played("liftbutton.mp3")) << "the activity is not told";
    EXPECT_EQ(GameData::getInstance()->getDressIndex(), -1);
    EXPECT_EQ(partShown("chushidress_4"), skirt);
    EXPECT_TRUE(dress->getFlashQueue().empty());
}

TEST_F(DressUpListsTest, ARewardBadgeTapOpensOneBadgeOrAllByTheRewardCount) {
    // With a count of 3, the tap opens just the tapped hair: three hair badges become two and both
    // dress badges stay. With a count of 1, it clears the badges of both lists.
    const struct {
        int count;
        size_t hairBadgesLeft, dressBadgesLeft;
    } cases[] = {{3, 2, 2}, {1, 0, 0}};
    for (const auto& c : cases) {
        director->reset();
        enter(5, true, c.count);
        hostActivity.clear();
        trace.clear();
        tapIcon(listHair, 3);
        EXPECT_EQ(positionsWith(listHair, ListIconMediator::kTagRewardBadge).size(), c.hairBadgesLeft) << c.count;
        EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagRewardBadge).size(), c.dressBadgesLeft) << c.count;
        EXPECT_EQ(GameData::getInstance()->listRewardIconVector1.size(), c.hairBadgesLeft) << c.count;
        EXPECT_EQ(GameData::getInstance()->listRewardIconVector2.size(), c.dressBadgesLeft) << c.count;
        // This flag is indexed by list position, while the vector in the next check is indexed by
        // order among the reward positions 1, 3 and 4.
        EXPECT_TRUE(GameData::getInstance()->listFlagVectors[3][3]) << c.count;
        EXPECT_TRUE(GameData::getInstance()->gethuazhuangADVector()[1]) << "3 is the second hair reward position";
        EXPECT_EQ(hostActivity.calls(), std::vector<std::string>{"showCBRewardJNI"}) << c.count;
        EXPECT_EQ(GameData::getInstance()->getHairIndex(), -1) << "the activity is not told";
        EXPECT_FALSE(played("liftbutton.mp3"));
    }
}

TEST_F(DressUpListsTest, AnOpenedRewardItemStaysOpenInTheNextVisit) {
    // A count of 3 makes the tap open one item only, so position 4 keeps its badge for the
    // comparison after the return.
    enter(5, true, 3);
    tapIcon(listDress, 6);
    // The director is not reset here, so the second visit sees the flags left by the first.
    reenter();
    EXPECT_EQ(positionsWith(listDress, ListIconMediator::kTagRewardBadge), Positions{4});
}

}  // namespace
