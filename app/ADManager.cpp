/*
 * Passes advert requests to the host by the names of its static methods and acts on what the host
 * reports back. Static flags carry the state from a request to its callback. The current house's
 * record in HouseTable settles the rest: the banner's side, how a cached reward is shown and which
 * house follows a closed interstitial.
 */
#include "app/ADManager.h"

#include "app/GameScene.h"
#include "app/HouseActivity.h"
#include "app/HouseHooks.h"
#include "app/HouseTable.h"
#include "engine/base/Log.h"
#include "state/HostCall.h"

bool ADManager::_isRewardCacheDone = false;
int ADManager::rewardCount = 0;
bool ADManager::_isPhotoPanelInterstitial = false;

void ADManager::showBanner() {
    engine::logText("ADManager:showBanner");
    engine::logText("ADManager:showBanner 29");
    const bool top = HouseTable::recordOf(GameScene::_houseIndex).bannerSide == BannerSide::top;
    tula::callHostStatic(top ? "showAdmobJNITop" : "showAdmobJNIBottom");
    engine::logText("ADManager:showBanner 30");
}

void ADManager::hideBanner() {
    engine::logText("ADManager:hideBanner");
    tula::callHostStatic("hideAdmobJNI");
}

void ADManager::showAmobInterstial() { tula::callHostStatic("showAdmobInterstitialAdJNI"); }

void ADManager::showCBInterstial() {
    _isPhotoPanelInterstitial = false;
    tula::callHostStatic("showChartBoostJNI");
}

void ADManager::showPhotoPanelInterstitial() {
    // The flag is raised after the call because showCBInterstial clears it. In the other order
    // cbclose would take this for an ordinary interstitial and could change house.
    showCBInterstial();
    _isPhotoPanelInterstitial = true;
}

void ADManager::showRewardInterstial() { tula::callHostStatic("showCBRewardJNI"); }

void ADManager::showAlert() { tula::callHostStatic("showMessage"); }

void ADManager::cacheRewardDone(bool done, int count) {
    // The count is stored either way: a report of (false, 3) leaves rewardCount at 3 with
    // _isRewardCacheDone false and refreshes no badge.
    rewardCount = count;
    engine::log("_isRewardCacheDone = true :%d", count);
    _isRewardCacheDone = true;
    if (!done) {
        engine::logText("_isRewardCacheDone = false");
        _isRewardCacheDone = false;
        return;
    }
    const RewardReport report = HouseTable::recordOf(GameScene::_houseIndex).rewardReady;
    if (report == RewardReport::refreshDressUpLists) {
        refreshDressUpListBadges();
    }
    if (report == RewardReport::addRewardIcons) {
        if (HouseActivity* activity = tula::HouseHooks::runningButtonActivity()) {
            activity->addRewardIcon();
        }
    }
}

// The dress-up's two reward-lockable item lists get their badges, the hair list last.
void ADManager::refreshDressUpListBadges() {
    // refreshListRewardIcons takes no list, so the current list type is set before each call. Type
    // 35 stays current afterwards.
    tula::HouseHooks::setCurrentListType(kDressUpRewardListA);
    tula::HouseHooks::refreshListRewardIcons();
    tula::HouseHooks::setCurrentListType(kDressUpRewardListB);
    tula::HouseHooks::refreshListRewardIcons();
}

void ADManager::cbclose() {
    // The flag serves one closing. It is cleared here so that the next ordinary interstitial
    // follows the house's record again.
    if (_isPhotoPanelInterstitial) {
        _isPhotoPanelInterstitial = false;
        return;
    }
    const HouseChange next = HouseTable::recordOf(GameScene::_houseIndex).afterInterstitial;
    if (next.to != houseNone) {
        GameScene::setLoading(GameScene::gameScene, next.to, next.delay, false);
    }
}

void ADManager::reset() {
    _isRewardCacheDone = false;
    rewardCount = 0;
    _isPhotoPanelInterstitial = false;
}
