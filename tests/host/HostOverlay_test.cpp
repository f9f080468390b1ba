// The host's stand-ins: where they sit, which presses they take, and what their buttons do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/LayerColor.h"
#include "host/HostActivity.h"
#include "host/HostOverlay.h"

namespace {

using host::HostActivity;
using host::HostOverlay;
using Button = HostOverlay::Button;

// Each test sets state on the activity, has the overlay pick it up with refresh, then asks the
// overlay about presses or reads the callback names gathered in delivered. Points are in a 1024 by
// 768 window with y counted up from the bottom.
class HostOverlayTest : public ::testing::Test {
protected:
    HostOverlayTest() : overlay(engine::Size(1024, 768)) {
        HostActivity::Callbacks callbacks;
        callbacks.cbclose = [this] { delivered.push_back("cbclose"); };
        callbacks.admobclose = [this] { delivered.push_back("admobclose"); };
        callbacks.cacheRewardDone = [this](bool, int) { delivered.push_back("cacheRewardDone"); };
        activity.setCallbacks(callbacks);
    }
    // A destructor's body runs before the members are destroyed, so the pool is emptied while the
    // overlay still exists, and no pooled node is carried over into the next test.
    ~HostOverlayTest() override { engine::AutoreleasePool::getInstance().clear(); }

    // Refreshes straight after the call, so the rectangles and buttons a test asks for next match
    // the activity's new state.
    void show(const std::string& method) {
        activity.callVoid(method);
        overlay.refresh(activity);
    }
    // Searches through buttonAt instead of fixed positions, so the tests survive a moved button.
    // The scan goes row by row from the bottom left in steps of 4, and the first hit is shifted by
    // 2 each way: a hit at (400, 300) gives (402, 302). The result therefore lies near the
    // button's lower left, not at its middle.
    engine::Vec2 centreOf(Button wanted) {
        for (float y = 0; y < 768; y += 4) {
            for (float x = 0; x < 1024; x += 4) {
                if (overlay.buttonAt(engine::Vec2(x, y)) == wanted) {
                    return engine::Vec2(x + 2, y + 2);
                }
            }
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so a point is still needed;
        // (-1, -1) lies outside the window.
        ADD_FAILURE() << "no such button on screen";
        return engine::Vec2(-1, -1);
    }

    HostActivity activity;
    HostOverlay overlay;
    std::vector<std::string> delivered;
};

TEST_F(HostOverlayTest, NothingShownTakesNoPressAndDrawsNothing) {
    overlay.refresh(activity);
    EXPECT_FALSE(overlay.takesPress(engine::Vec2(512, 384)));
    EXPECT_TRUE(overlay.getRoot()->getChildren().empty());
}

TEST_F(HostOverlayTest, BannerStripSitsAtTheEdgeAskedAndTakesOnlyItsOwnPresses) {
    show("showAdmobJNIBottom");
    // With y counted from the bottom, the lower strip starts at 0. It takes the press at y 10 and
    // leaves the one at y 700 to the game.
    EXPECT_EQ(overlay.getBannerRect().getMinY(), 0);
    EXPECT_EQ(overlay.getBannerRect().size.width, 1024);
    EXPECT_TRUE(overlay.takesPress(engine::Vec2(500, 10)));
    EXPECT_FALSE(overlay.takesPress(engine::Vec2(500, 700)));

    show("showAdmobJNITop");
    EXPECT_EQ(overlay.getBannerRect().getMaxY(), 768);
    EXPECT_TRUE(overlay.takesPress(engine::Vec2(500, 760)));
    // The point the bottom strip took is free again: the strip has moved to the top, and no second
    // one was added.
    EXPECT_FALSE(overlay.takesPress(engine::Vec2(500, 10)));

    show("hideAdmobJNI");
    EXPECT_FALSE(overlay.takesPress(engine::Vec2(500, 760)));
    EXPECT_TRUE(overlay.getRoot()->getChildren().empty());
}

TEST_F(HostOverlayTest, PanelsCoverTheGameAndTheirCloseButtonSendsTheRightCallback) {
    struct Case {
        const char* method;
        std::vector<std::string> callbacks;
    };
    // The empty list for the rewarded video is a real expectation: closing it with its button
    // sends no callback.
    const Case cases[] = {
        {"showChartBoostJNI", {"cbclose"}},
        {"showAdmobInterstitialAdJNI", {"admobclose"}},
        {"showCBRewardJNI", {}},
    };
    for (const Case& c : cases) {
        // All cases share one fixture; without this the second case would still hold the first
        // one's "cbclose".
        delivered.clear();
        show(c.method);
        // The window's corner stands for the game beneath: its presses are taken while a panel is
        // up and are free again once it has closed.
        EXPECT_TRUE(overlay.takesPress(engine::Vec2(5, 5))) << c.method;
        overlay.click(activity, overlay.getPanelRect().getCenter());
        EXPECT_NE(activity.getPanel(), HostActivity::Panel::NONE) << "a click beside the button closes nothing";
        overlay.click(activity, centreOf(Button::CLOSE));
        EXPECT_EQ(activity.getPanel(), HostActivity::Panel::NONE) << c.method;
        EXPECT_EQ(delivered, c.callbacks) << c.method;
        // The click's effect is read from the activity at once, but the overlay is refreshed
        // before it is asked about presses again.
        overlay.refresh(activity);
        EXPECT_FALSE(overlay.takesPress(engine::Vec2(5, 5))) << c.method;
    }
}

TEST_F(HostOverlayTest, ExitDialogStayClosesItAndLeaveQuits) {
    show("showMessage");
    // The middle of the dialog holds no button, so a stray press there chooses neither answer.
    EXPECT_EQ(overlay.buttonAt(overlay.getPanelRect().getCenter()), Button::NONE);
    overlay.click(activity, centreOf(Button::STAY));
    EXPECT_EQ(activity.getPanel(), HostActivity::Panel::NONE);
    EXPECT_FALSE(activity.isQuitRequested());

    show("showMessage");
    overlay.click(activity, centreOf(Button::LEAVE));
    // Leaving shows up as a request on the activity, and neither answer sends an advert callback.
    EXPECT_TRUE(activity.isQuitRequested());
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HostOverlayTest, BackKeyClosesAPanelOnlyWhenOneIsUp) {
    // The result tells the caller whether the key was used; with no panel up it is false and the
    // key is still free for the game.
    EXPECT_FALSE(overlay.back(activity));
    show("showChartBoostJNI");
    EXPECT_TRUE(overlay.back(activity));
    EXPECT_EQ(delivered, std::vector<std::string>{"cbclose"});
    show("showMessage");
    // On the exit dialog the back key counts as staying: it is handled, yet no quit is requested.
    EXPECT_TRUE(overlay.back(activity));
    EXPECT_FALSE(activity.isQuitRequested());
}

TEST_F(HostOverlayTest, NoticeShowsWithoutTakingPressesAndGoesAfterItsTime) {
    // Sets the activity's time before the notice appears. Shown at 1.0 for two seconds, it must
    // still be there at 2.9 and be gone in the tick at 3.0 itself.
    activity.tick(1.0);
    show("sharePrintScreen");
    EXPECT_FALSE(activity.getNotice().empty());
    EXPECT_FALSE(overlay.getRoot()->getChildren().empty());
    EXPECT_FALSE(overlay.takesPress(overlay.getRoot()->getChildren().front()->getPosition()));
    activity.tick(2.9);
    EXPECT_FALSE(activity.getNotice().empty());
    activity.tick(3.0);
    overlay.refresh(activity);
    EXPECT_TRUE(overlay.getRoot()->getChildren().empty());
}

TEST(HostOverlayScale, ButtonsFollowASmallerWindow) {
    HostActivity activity;
    HostOverlay overlay(engine::Size(320, 240));
    activity.callVoid("showChartBoostJNI");
    overlay.refresh(activity);
    const engine::Rect& panel = overlay.getPanelRect();
    EXPECT_TRUE(engine::Rect(0, 0, 320, 240).intersectsRect(panel));
    EXPECT_LE(panel.getMaxX(), 320);
    // Six points in from the panel's top right corner, as y grows upwards. The button must still
    // cover this point in a window of 320 by 240.
    EXPECT_EQ(overlay.buttonAt(engine::Vec2(panel.getMaxX() - 6, panel.getMaxY() - 6)), Button::CLOSE);
    engine::AutoreleasePool::getInstance().clear();
}

// Drawn off screen the way the desktop draws it over the frame: the panel over a dimmed window,
// its close button, and the banner strip under the backdrop.
TEST(HostOverlayDrawing, PanelsAndBannerAreDrawnWhereTheyTakePresses) {
    std::string error;
    auto context = engine::OffscreenContext::create(&error);
    // A machine that cannot give a GL context skips the test instead of failing it.
    if (!context) {
        GTEST_SKIP() << "no off-screen GL context: " << error;
    }
    auto renderer = engine::GLRenderer::create(context.get(), &error);
    ASSERT_TRUE(renderer) << error;
    // The director is shared by the whole process, so the test's last line puts the size back for
    // the tests that follow.
    engine::Director::getInstance()->setWinSize(engine::Size(320, 240));
    {
        HostActivity activity;
        HostOverlay overlay(engine::Size(320, 240));
        activity.callVoid("showAdmobJNIBottom");
        // Banner and panel are separate states: showing the interstitial leaves the banner up,
        // which lets one picture check both.
        activity.callVoid("showChartBoostJNI");
        overlay.refresh(activity);
        engine::Image image;
        ASSERT_TRUE(engine::drawSnapshot(*renderer, overlay.getRoot(), &image, &error)) << error;
        // Image rows run from the top; the overlay's y from the bottom.
        auto at = [&image](const engine::Vec2& p) {
            // The picture has 240 rows, so y 2 is read from row 237 and y 200 from row 39.
            return image.getPixel(static_cast<int>(p.x), 239 - static_cast<int>(p.y));
        };
        const engine::Rect& panel = overlay.getPanelRect();
        EXPECT_EQ(at(panel.origin + engine::Vec2(4, 4)), engine::Color4B(244, 240, 228, 255));
        // Only the overlay is drawn here, with no game frame beneath it, so the backdrop comes out
        // plain black.
        EXPECT_EQ(at(engine::Vec2(2, 200)), engine::Color4B(0, 0, 0, 255));
        engine::Vec2 closeCorner(panel.getMaxX() - 6, panel.getMaxY() - 6);
        ASSERT_EQ(overlay.buttonAt(closeCorner), Button::CLOSE);
        EXPECT_EQ(at(closeCorner), engine::Color4B(70, 70, 70, 255));
        engine::Color4B banner = at(engine::Vec2(2, 2));
        // Blue well above red proves the strip is visible at all, and the upper bound on blue
        // proves that the backdrop darkens it.
        EXPECT_GT(banner.b, banner.r + 15) << "the banner shows, dimmed, under the backdrop";
        EXPECT_LT(banner.b, 100);
    }
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::getInstance()->setWinSize(engine::Size(1024, 768));
}

}  // namespace
