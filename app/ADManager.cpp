#include "app/ADManager.h"

#include "app/GameScene.h"
#include "app/HostCall.h"
#include "app/HouseHooks.h"
#include "engine/base/Log.h"
#include "mediators/ButtonMediator.h"
#include "mediators/DropMediator.h"

bool ADManager::_isRewardCacheDone = false;
int ADManager::rewardCount = 0;

bool ADManager::isTopBannerHouse(int house) {
    switch (house) {
        case houseDressUp:
        case houseSilhouette:
        case houseTangram:
        case houseFindItems:
        case houseTable:
        case houseSpa:
        case houseDwarfDecor:
            return true;
        default:
            return false;
    }
}

void ADManager::showBanner() {
    engine::logText("ADManager:showBanner");
    engine::logText("ADManager:showBanner 29");
    tula::callHostStatic(isTopBannerHouse(GameScene::_houseIndex) ? "showAdmobJNITop" : "showAdmobJNIBottom");
    engine::logText("ADManager:showBanner 30");
}

void ADManager::hideBanner() {
    engine::logText("ADManager:hideBanner");
    tula::callHostStatic("hideAdmobJNI");
}

void ADManager::showAmobInterstial() { tula::callHostStatic("showAdmobInterstitialAdJNI"); }

void ADManager::showCBInterstial() { tula::callHostStatic("showChartBoostJNI"); }

void ADManager::showRewardInterstial() { tula::callHostStatic("showCBRewardJNI"); }

void ADManager::showAlert() { tula::callHostStatic("showMessage"); }

void ADManager::cacheRewardDone(bool done, int count) {
    rewardCount = count;
    engine::log("_isRewardCacheDone = true :%d", count);
    _isRewardCacheDone = true;
    if (!done) {
        engine::logText("_isRewardCacheDone = false");
        _isRewardCacheDone = false;
        return;
    }
    if (GameScene::_houseIndex == houseDressUp) {
        refreshDressUpListBadges();
    }
    if (ButtonMediator::instance) {
        tula::HouseHooks::addRewardIcons(GameScene::_houseIndex);
    }
}

// The dress-up's two reward-lockable item lists get their badges, the hair list last.
void ADManager::refreshDressUpListBadges() {
    DropMediator::_curListType = kDressUpRewardListA;
    tula::HouseHooks::refreshListRewardIcons();
    DropMediator::_curListType = kDressUpRewardListB;
    tula::HouseHooks::refreshListRewardIcons();
}

void ADManager::cbclose() {
    switch (GameScene::_houseIndex) {
        case houseSlicing:
            GameScene::setLoading(GameScene::gameScene, houseArchery, 0.8f, false);
            break;
        case houseMaze:
        case houseKiss:
        case houseAlbum:
            GameScene::setLoading(GameScene::gameScene, houseStreetReturn, 0.8f, false);
            break;
        default:
            break;
    }
}

void ADManager::reset() {
    _isRewardCacheDone = false;
    rewardCount = 0;
}
