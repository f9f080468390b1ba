// The game state's start values, its shared flag list and the reward-lock badge.
#include <gtest/gtest.h>

#include "app/ADManager.h"
#include "state/GameData.h"
#include "support/EngineFixture.h"

namespace {

// Checks the values a refreshed game state starts with, how its setters and resets act on them,
// and how the reward-lock badge is put on a node. Every test begins with refreshInstance, so the
// values come from the code and not from a settings file. The badge function is static but records
// its badges in the same shared instance that data points to, so the tests can compare a node's
// children with that record. It also depends on a static flag in ADManager, which each badge test
// sets for itself because the flag outlives the test.
class GameDataTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameData::refreshInstance();
        data = GameData::getInstance();
    }
    // Borrowed from the singleton and fetched again for each test; the fixture must not delete it.
    GameData* data = nullptr;
};

TEST_F(GameDataTest, DressUpIndexesStartAsDesigned) {
    EXPECT_EQ(data->getDressIndex(), 6);
    EXPECT_EQ(data->getWaitaoIndex(), 0);
    EXPECT_EQ(data->getMeitongIndex(), 0);
    EXPECT_EQ(data->getSelectGirlIndex(), 1);
    EXPECT_EQ(data->getIsNeighborOpen1(), 1);
    // These thirteen choices start at -1, unlike the dress index, which starts at 6, and the outer
    // ones above, which start at 0.
    const int minusOne[] = {data->getHairIndex(),    data->getHatIndex(),        data->getNecklaceIndex(),
                            data->getearringIndex(), data->getShoseIndex(),      data->getHuabanIndex(),
                            data->getYongyiIndex(),  data->getFangshaiyiIndex(), data->getToushiIndex(),
                            data->getShoutaoIndex(), data->getTuopanIndex(),     data->getWeiqunIndex(),
                            data->getKouzhaoIndex()};
    for (int value : minusOne) {
        EXPECT_EQ(value, -1);
    }
    EXPECT_TRUE(data->getIsLeftRoot());
    EXPECT_EQ(data->getappname(), "Tula Gala");
    // For the ids the lengths are compared, not the text.
    EXPECT_EQ(data->getbannerid().size(), 38u);
    EXPECT_EQ(data->getadcolonyid().size(), 21u);
    EXPECT_EQ(data->getadcolonyzone().size(), 20u);
    EXPECT_EQ(data->getcbsig().size(), 40u);
}

TEST_F(GameDataTest, ListsHaveTheirFixedSizes) {
    ASSERT_EQ(data->listFlagVectors.size(), 36u);
    for (const auto& flags : data->listFlagVectors) {
        EXPECT_EQ(flags, std::vector<bool>(30, false));
    }
    // The extra parentheses around the expected vector are needed: without them the preprocessor
    // would split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(data->getBgLockVector(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(data->getGongjuVector().size(), 25u);
    EXPECT_EQ(data->levelExpVector, (std::vector<int>{3, 8, 13, 18, 23}));
    EXPECT_EQ(data->giftBoxNames.size(), 11u);
    EXPECT_EQ(data->giftBoxNames.front(), "castletop_giftbox");
    EXPECT_EQ(data->giftBoxStateVector, std::vector<int>(7, 0));
    EXPECT_EQ(data->shootStateVector, std::vector<int>(4, 0));
    EXPECT_EQ(data->albumPictureVector.size(), 6u);
    EXPECT_EQ(data->leftZhijiaVector.size(), 5u);
}

// The property has no list of its own. Flag 4 goes in through the setter and shows up in list 0,
// and flag 7 goes into list 0 and comes out through the getter.
TEST_F(GameDataTest, HuazhuangFlagsAreFlagListZero) {
    std::vector<bool> flags(30, false);
    flags[4] = true;
    data->sethuazhuangADVector(flags);
    EXPECT_TRUE(data->listFlagVectors[0][4]);
    data->listFlagVectors[0][7] = true;
    EXPECT_TRUE(data->gethuazhuangADVector()[7]);
}

// The two resets cover different choices. initDressupData sets hair and tuopan back to -1 but
// leaves the dress at 2; initJustDressupData then sets the dress to -1, not to its starting 6.
TEST_F(GameDataTest, DressUpResetsTouchOnlyTheirOwnChoices) {
    data->setHairIndex(3);
    data->setDressIndex(2);
    data->setTuopanIndex(1);
    data->initDressupData();
    EXPECT_EQ(data->getHairIndex(), -1);
    EXPECT_EQ(data->getTuopanIndex(), -1);
    EXPECT_EQ(data->getDressIndex(), 2);
    data->initJustDressupData();
    EXPECT_EQ(data->getDressIndex(), -1);
}

TEST_F(GameDataTest, NodePropertiesKeepTheirNodeAlive) {
    engine::Node* cake = engine::Node::create();
    data->setCakeNode(cake);
    frames(1);  // drains the autorelease pool
    EXPECT_EQ(data->getCakeNode(), cake);
    // The creating reference belonged to the autorelease pool and went with the frame, so the one
    // left is the property's. Without it the node would already be freed here.
    EXPECT_EQ(cake->getReferenceCount(), 1u);
    // Gives up that last reference, so cake must not be used after this line.
    data->setCakeNode(nullptr);
    EXPECT_EQ(data->getCakeNode(), nullptr);
}

// While no video is ready the call leaves the item without children. A null item is accepted as
// well.
TEST_F(GameDataTest, RewardLockBadgeNeedsAReadyVideo) {
    engine::Node* item = engine::Node::create();
    scene->addChild(item);
    ADManager::_isRewardCacheDone = false;
    GameData::setRewardLockSprite(item);
    EXPECT_EQ(item->getChildrenCount(), 0u);
    GameData::setRewardLockSprite(nullptr);
}

// The badge undoes the item's rotation, so 30 gives -30 and it stands upright. It sits at half the
// content size, (40, 20) for 80 by 40, and takes over the item's z order of 4. The second call
// adds neither a child nor a record.
TEST_F(GameDataTest, RewardLockBadgeIsAddedOnceUprightAndCentred) {
    ADManager::_isRewardCacheDone = true;
    engine::Node* item = engine::Node::create();
    item->setContentSize(engine::Size(80, 40));
    item->setRotation(30);
    item->setLocalZOrder(4);
    scene->addChild(item);
    GameData::setRewardLockSprite(item);
    GameData::setRewardLockSprite(item);
    ASSERT_EQ(item->getChildrenCount(), 1u);
    engine::Node* badge = item->getChildByName("RewardLock");
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getRotation(), -30);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(40, 20));
    EXPECT_EQ(badge->getLocalZOrder(), 4);
    ASSERT_EQ(data->rewardLockVector.size(), 1u);
    EXPECT_EQ(data->rewardLockVector[0].get(), badge);
}

// A child tagged kListBadgeTag switches off the once-only rule: the list badge plus one new badge
// for each of the two calls makes three children, and both new badges are recorded.
TEST_F(GameDataTest, ListBadgeLetsEveryCallAddABadge) {
    ADManager::_isRewardCacheDone = true;
    engine::Node* icon = engine::Node::create();
    engine::Node* listBadge = engine::Node::create();
    icon->addChild(listBadge, 0, GameData::kListBadgeTag);
    GameData::setRewardLockSprite(icon);
    GameData::setRewardLockSprite(icon);
    EXPECT_EQ(icon->getChildrenCount(), 3u);
    EXPECT_EQ(data->rewardLockVector.size(), 2u);
}

}  // namespace
