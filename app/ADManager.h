// The bridge to the host activity's adverts and exit dialog, and the host's ad callbacks.
#pragma once

class ADManager {
public:
    static bool _isRewardCacheDone;
    static int rewardCount;
    // The interstitial asked last was the photo panel's.
    static bool _isPhotoPanelInterstitial;

    // At the top or the bottom of the screen, as the current house's record says.
    static void showBanner();
    static void hideBanner();
    static void showAmobInterstial();
    // An interstitial for the activity (its closing moves the house on, as the house's record says).
    static void showCBInterstial();
    // The interstitial after a photo panel from the menu bar: its closing leaves the child where they are.
    static void showPhotoPanelInterstitial();
    static void showRewardInterstial();
    // The host asks whether to leave the app.
    static void showAlert();
    static bool getCacheRewardState() { return _isRewardCacheDone; }
    static void bannerCallBack() {}
    static void onEvaluation() {}

    // Native callbacks, delivered by the host on the game thread.
    static void cacheRewardDone(bool done, int count);
    static void cbclose();
    static void admobclose() {}

    // Start values again, for a fresh app in the same process.
    static void reset();

private:
    // The dress-up's item lists that carry reward badges.
    static constexpr int kDressUpRewardListA = 32;
    static constexpr int kDressUpRewardListB = 35;
    static void refreshDressUpListBadges();
};
