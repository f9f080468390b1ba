// The ad bridge: the host methods by house and the two callbacks that drive the game.
#include <gtest/gtest.h>

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "engine/platform/HostBridge.h"
#include "mediators/DropMediator.h"
#include "state/GameData.h"
#include "support/AppFixture.h"

namespace {

class ADManagerTest : public testsupport::AppFixture {};

// Walks house numbers 0 to 31 by setting the static index directly, without starting each house.
// The whole trace is compared, so the order counts too: two log lines, the one host call, then the
// closing log line. A house added to the top list has to be added here as well.
TEST_F(ADManagerTest, BannerSitsAtTheTopInSomeHousesAndIsLoggedAround) {
    startAt(houseKiss);
    const std::vector<int> top = {5, 16, 17, 18, 23, 25, 27};
    for (int house = 0; house <= 31; ++house) {
        GameScene::_houseIndex = static_cast<houseType>(house);
        // Cleared for each house, because the comparison below is with the complete trace and not
        // with its tail.
        trace.clear();
        ADManager::showBanner();
        const bool isTop = std::find(top.begin(), top.end(), house) != top.end();
        const std::vector<std::string> expected = {"log ADManager:showBanner", "log ADManager:showBanner 29",
                                                   isTop ? "host showAdmobJNITop" : "host showAdmobJNIBottom",
                                                   "log ADManager:showBanner 30"};
        EXPECT_EQ(trace.untimed(), expected) << house;
    }
}

// Comparing the full call list after a clear proves that an operation makes exactly one host call,
// not merely that the expected one is among several.
TEST_F(ADManagerTest, EachOperationCallsItsHostMethod) {
    startAt(houseKiss);
    const struct {
        void (*operation)();
        const char* method;
    } cases[] = {{ADManager::hideBanner, "hideAdmobJNI"},
                 {ADManager::showAmobInterstial, "showAdmobInterstitialAdJNI"},
                 {ADManager::showCBInterstial, "showChartBoostJNI"},
                 {ADManager::showRewardInterstial, "showCBRewardJNI"},
                 {ADManager::showAlert, "showMessage"}};
    for (const auto& c : cases) {
        hostActivity.clear();
        c.operation();
        EXPECT_EQ(hostActivity.calls(), std::vector<std::string>{c.method}) << c.method;
    }
    // With the method withdrawn, the call must end in a "missing" line from the host instead of a
    // failure.
    hostActivity.withdraw("showMessage");
    trace.clear();
    ADManager::showAlert();
    EXPECT_EQ(trace.texts("host"), std::vector<std::string>{"showMessage missing"}) << "skipped when not offered";
}

// Both close callbacks run in a row and the house is checked after the second. From houseSlicing
// the first moves to houseArchery, and the second must then leave that in place, since
// houseArchery is not among the houses that move on.
TEST_F(ADManagerTest, ClosedInterstitialMovesOnOnlyFromTheEndingHouses) {
    const struct {
        houseType house;
        int next;  // 0: stays
    } cases[] = {{houseSlicing, houseArchery},
                 {houseMaze, houseStreetReturn},
                 {houseKiss, houseStreetReturn},
                 {houseAlbum, houseStreetReturn},
                 {houseSpa, 0},
                 {houseStreet, 0},
                 {houseStreetReturn, 0}};
    for (const auto& c : cases) {
        director->reset();
        startAt(c.house);
        wait(0.1);
        ADManager::cbclose();
        ADManager::admobclose();
        EXPECT_EQ(GameScene::_houseIndex, c.next ? c.next : c.house) << c.house;
    }
}

// Goes through HostBridge rather than calling ADManager, so it fails if start-up no longer
// connects the two callbacks.
TEST_F(ADManagerTest, TheHostsCallbacksReachTheBridgeAfterStartUp) {
    startAt(houseMaze);
    engine::HostBridge::getInstance()->deliverCacheRewardDone(true, 4);
    EXPECT_EQ(ADManager::rewardCount, 4);
    engine::HostBridge::getInstance()->deliverCbclose();
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

TEST_F(ADManagerTest, RewardReportsSwitchTheLocksForLaterBadges) {
    startAt(houseSpa);
    ADManager::cacheRewardDone(true, 3);
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 3);
    EXPECT_TRUE(trace.contains("log _isRewardCacheDone = true :3"));
    engine::Node* early = engine::Node::create();
    // The lock is decided at the moment a badge is set up. This one is made while the reward state
    // is true and gets a lock, which the later false report does not take away; a badge made after
    // that report gets none.
    GameData::setRewardLockSprite(early);
    ADManager::cacheRewardDone(false, 1);
    EXPECT_FALSE(ADManager::getCacheRewardState());
    EXPECT_TRUE(trace.contains("log _isRewardCacheDone = false"));
    engine::Node* late = engine::Node::create();
    GameData::setRewardLockSprite(late);
    EXPECT_NE(early->getChildByName("RewardLock"), nullptr) << "existing badges stay";
    EXPECT_EQ(late->getChildByName("RewardLock"), nullptr);
}

TEST_F(ADManagerTest, ARewardReportInTheDressUpLeavesTheHairList) {
    startAt(houseDressUp);
    DropMediator::_curListType = 3;
    ADManager::cacheRewardDone(true, 2);
    EXPECT_EQ(DropMediator::_curListType, 35);
    // Set back to 3 because the true report has just turned it into 35. The false report must
    // leave it alone.
    DropMediator::_curListType = 3;
    ADManager::cacheRewardDone(false, 0);
    EXPECT_EQ(DropMediator::_curListType, 3);
}

}  // namespace
