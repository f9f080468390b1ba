// The stand-in host activity on the game clock: what it shows, when it reports and closes by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/DataDir.h"
#include "host/HostActivity.h"

namespace {

using host::HostActivity;

class HostActivityTest : public ::testing::Test {
protected:
    HostActivityTest() {
        HostActivity::Callbacks callbacks;
        callbacks.cbclose = [this] { delivered.push_back("cbclose@" + std::to_string(clock)); };
        callbacks.admobclose = [this] { delivered.push_back("admobclose@" + std::to_string(clock)); };
        callbacks.cacheRewardDone = [this](bool done, int count) {
            delivered.push_back("cacheRewardDone " + std::to_string(done) + " " + std::to_string(count));
        };
        activity.setCallbacks(callbacks);
        activity.setClock([this] { return clock; });
    }
    // Frames of 1/60 s up to the last one at or before the given time, ticking after each as the
    // session does.
    void runUntil(double seconds) {
        while (clock + 1.0 / 60.0 <= seconds + 1e-9) {
            clock += 1.0 / 60.0;
            activity.tick(clock);
        }
    }

    HostActivity activity;
    double clock = 0;
    std::vector<std::string> delivered;
};

TEST_F(HostActivityTest, ShowsWhatTheGameAsksFor) {
    struct Case {
        const char* method;
        HostActivity::Banner banner;
        HostActivity::Panel panel;
    };
    const Case cases[] = {
        {"showAdmobJNITop", HostActivity::Banner::TOP, HostActivity::Panel::NONE},
        {"showAdmobJNIBottom", HostActivity::Banner::BOTTOM, HostActivity::Panel::NONE},
        {"showMessage", HostActivity::Banner::BOTTOM, HostActivity::Panel::EXIT_DIALOG},
        {"showCBRewardJNI", HostActivity::Banner::BOTTOM, HostActivity::Panel::REWARDED_VIDEO},
        {"showChartBoostJNI", HostActivity::Banner::BOTTOM, HostActivity::Panel::CHARTBOOST_INTERSTITIAL},
        {"hideAdmobJNI", HostActivity::Banner::NONE, HostActivity::Panel::CHARTBOOST_INTERSTITIAL},
    };
    for (const Case& c : cases) {
        activity.callVoid(c.method);
        EXPECT_EQ(activity.getBanner(), c.banner) << c.method;
        EXPECT_EQ(activity.getPanel(), c.panel) << c.method;
    }
    activity.callVoid("setPointSingle");
    EXPECT_TRUE(activity.isSingleTouch());
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HostActivityTest, AutocloseCountsFromTheFrameTheInterstitialWasShown) {
    activity.setAutoclose(2.0);
    runUntil(1.79);
    // The game shows it during the frame of 1.8 s, before that frame's tick.
    clock += 1.0 / 60.0;
    activity.callVoid("showChartBoostJNI");
    activity.tick(clock);
    runUntil(3.79);
    EXPECT_TRUE(delivered.empty()) << delivered.front();
    runUntil(3.8);
    EXPECT_EQ(delivered, std::vector<std::string>{"cbclose@" + std::to_string(clock)});
    EXPECT_NEAR(clock, 3.8, 1e-9);
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::NONE);
    // Rewarded videos and the exit dialog wait for the child.
    activity.callVoid("showCBRewardJNI");
    runUntil(10);
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::REWARDED_VIDEO);
}

TEST_F(HostActivityTest, WithoutStandInsNoAdvertShowsAndInterstitialsCloseOnTheNextFrame) {
    activity.setAdvertStandIns(false);
    runUntil(1.0);
    for (const char* banner : {"showAdmobJNITop", "showAdmobJNIBottom"}) {
        activity.callVoid(banner);
        EXPECT_EQ(activity.getBanner(), HostActivity::Banner::NONE) << banner;
    }
    // Asked for during a frame: nothing in that frame's tick, the callback after the next frame.
    clock += 1.0 / 60.0;
    const double askedAt = clock;
    activity.callVoid("showChartBoostJNI");
    activity.callVoid("showAdmobInterstitialAdJNI");
    activity.callVoid("showCBRewardJNI");
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::NONE);
    activity.tick(clock);
    EXPECT_TRUE(delivered.empty()) << delivered.front();
    runUntil(askedAt + 1.0 / 60.0);
    EXPECT_EQ(delivered,
              (std::vector<std::string>{"cbclose@" + std::to_string(clock), "admobclose@" + std::to_string(clock)}));
    // The rewarded video was never shown, so nothing more comes; the exit dialog is no advert.
    runUntil(10);
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::NONE);
    activity.callVoid("showMessage");
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::EXIT_DIALOG);
}

TEST_F(HostActivityTest, ReportsARewardedVideoReadyOnceAtItsTime) {
    activity.setRewardReadyAt(3.0);
    runUntil(2.99);
    EXPECT_TRUE(delivered.empty());
    runUntil(6);
    EXPECT_EQ(delivered, std::vector<std::string>{"cacheRewardDone 1 3"});
}

TEST_F(HostActivityTest, PicturePathsAreNewFilesInThePicturesFolder) {
    host::TemporaryDir data;
    std::string pictures = data.path() + "/pictures";
    activity.setPicturesDir(pictures);
    std::string first = activity.callString("getSDPictures");
    EXPECT_EQ(first, pictures + "/picture-0001.png");
    EXPECT_TRUE(std::filesystem::is_directory(pictures));
    // A file left from an earlier run is not written over.
    std::filesystem::path taken = pictures + "/picture-0002.png";
    FILE* f = std::fopen(taken.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(activity.callString("getSDPictures"), pictures + "/picture-0003.png");
    EXPECT_EQ(activity.callString("showMessage"), "");
    EXPECT_EQ(activity.getWrittenPaths().size(), 2u);
}

TEST_F(HostActivityTest, SaveShareAndEmailShowANoticeForTwoSeconds) {
    for (const char* method : {"savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"}) {
        runUntil(clock + 1);
        activity.callVoid(method);
        std::string notice = activity.getNotice();
        EXPECT_FALSE(notice.empty()) << method;
        runUntil(clock + 1.9);
        EXPECT_EQ(activity.getNotice(), notice) << method;
        runUntil(clock + 0.1);
        EXPECT_TRUE(activity.getNotice().empty()) << method;
    }
}

}  // namespace
