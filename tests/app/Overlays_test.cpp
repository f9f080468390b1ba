// The story card and the popup: their timings, what they show and the touches they take.
#include <gtest/gtest.h>

#include "app/UI_alert.h"
#include "app/UI_chahua.h"
#include "games/physics/MapScene.h"
#include "state/HandOvers.h"
#include "support/AppFixture.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

class OverlayTest : public testsupport::AppFixture {
protected:
    // Both halves of the tap are queued before a single frame runs, so no time passes between
    // press and release except that frame.
    void tap(const Vec2& at) {
        director->queueTouch(EventTouch::EventCode::BEGAN, at);
        director->queueTouch(EventTouch::EventCode::ENDED, at);
        frames(1);
    }
    Vec2 centreOf(engine::Node* node) const {
        const engine::Rect box = node->getWorldBoundingBox();
        return Vec2(box.getMidX(), box.getMidY());
    }
    // Null once the card has been removed, so tests ask again after each wait rather than keep the
    // pointer.
    UI_chahua* card() const { return dynamic_cast<UI_chahua*>(host()->getChildByTag(GameScene::kTagStoryCard)); }
    // A popup of a type on the scene host, with a counter of touches that reach the house below.
    UI_alert* openPopup(int type) {
        // create() takes no argument; the popup's type is handed over through this static, which
        // has to be set first.
        UI_alert::type = type;
        UI_alert* popup = UI_alert::create();
        host()->addChild(popup, UI_alert::kChainedZOrder);
        return popup;
    }
    // A snapshot of raw pointers. A popup may be removed in the next frames, so the list must be
    // fetched again after a wait.
    std::vector<UI_alert*> popups() const {
        std::vector<UI_alert*> found;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* popup = dynamic_cast<UI_alert*>(child))
                found.push_back(popup);
        }
        return found;
    }
};

TEST_F(OverlayTest, TheStoryCardOpensAfterThreeSecondsAndClosesItselfAtEight) {
    startAt(houseTable);
    ASSERT_NE(card(), nullptr);
    const Vec2 middle(512, 384);
    wait(2.9);
    tap(middle);
    EXPECT_FALSE(card()->isCanClose());
    EXPECT_EQ(countOf("log closeUI 127"), 0u) << "a tap during the first 3 s does nothing";
    // 2.9 s, one frame for the tap and 5.2 s make about 8.1 s: past the closing at 8.0 s, but
    // before the card has gone at 9.0 s.
    wait(5.2);
    EXPECT_NEAR(timeOf("log closeUI 127"), 8.0, 1e-3);
    EXPECT_NE(card(), nullptr) << "leaving takes 1 s";
    wait(1.0);
    EXPECT_NEAR(timeOf("log update 110"), 9.0, 1e-3) << "the activity starts 1 s after the card starts to leave";
    EXPECT_EQ(card(), nullptr);
}

TEST_F(OverlayTest, ATapOnAnOpenCardSendsItAway) {
    startAt(houseKiss);
    wait(3.5);
    ASSERT_TRUE(card()->isCanClose());
    tap(Vec2(512, 384));
    const double closed = timeOf("log closeUI 127");
    // The tap comes after 3.5 s, so the closing is logged well before the 8 s at which the card
    // would leave by itself.
    EXPECT_GT(closed, 3.4);
    EXPECT_FALSE(card()->isCanClose());
    wait(1.1);
    EXPECT_NEAR(timeOf("log update 110") - closed, 1.0, 1e-3);
    EXPECT_EQ(card(), nullptr);
    // Brings the time to about 9.6 s, beyond both 8 s and 9 s, where the card's own timer would
    // have started the activity a second time.
    wait(5);
    EXPECT_EQ(countOf("log update 110"), 1u) << "the card's own close later does nothing";
}

TEST_F(OverlayTest, TheCardShowsTheHousePanelAndChild) {
    struct Case {
        houseType house;
        const char* panel;
        int child;
    };
    const Case cases[] = {{houseDressUp, "adtop", 2}, {houseCorset, "adbottom", 3}, {houseDwarfs, "adbottom", 0}};
    for (const Case& c : cases) {
        startAt(c.house);
        engine::Node* panel = card()->getCardNode()->getChildByName(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << c.house;
        const auto& stories = panel->getChildByName("middle")->getChildren();
        for (int i = 0; i < static_cast<int>(stories.size()); ++i) {
            // Exactly the child with the expected index may show; for the dress-up that is index
            // 2, and all its siblings must be hidden.
            EXPECT_EQ(stories[i]->isVisible(), i == c.child) << c.house << " child " << i;
        }
        // The next house needs a new start: the app goes first, then the director is reset and
        // given an empty scene to run.
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(OverlayTest, AMessagePopupClosesOnlyOnItsOkButton) {
    startAt(houseStreetReturn);
    UI_alert* popup = openPopup(UI_alert::kMessage);
    wait(1.0);
    tap(Vec2(20, 20));
    EXPECT_TRUE(popup->isTouchable()) << "taps outside the OK button are ignored";
    engine::Node* ok = popup->getAlertNode()->findDescendantByName("ok_qiesongzi");
    ASSERT_NE(ok, nullptr);
    tap(centreOf(ok));
    // Touches are refused as soon as the closing starts, while the popup itself stays until its
    // leaving is over, within 0.6 s.
    EXPECT_FALSE(popup->isTouchable());
    wait(0.6);
    EXPECT_TRUE(popups().empty());
}

TEST_F(OverlayTest, ATreasurePopupClosesByItselfAndBringsThePropExplanation) {
    startAt(houseStreetReturn);
    // Set to false so that the true found at the end must have been written while the popups
    // changed over.
    handOvers().mazeTakesTouches = false;
    const double created = director->getTotalFrames() / 60.0;
    openPopup(UI_alert::kTreasure);
    // The checks fall at 3.45 s and 3.55 s, on both sides of the closing at 3.5 s. The last wait
    // leads to 4.05 s, by when the explanation has replaced the treasure.
    wait(3.45);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(popups()[0]->isTouchable()) << "it starts to close 3.5 s after creation";
    wait(0.1);
    EXPECT_FALSE(popups()[0]->isTouchable());
    wait(0.5);
    // Fetched anew: the treasure popup seen above has been removed by now.
    const auto now = popups();
    ASSERT_EQ(now.size(), 1u) << "the treasure went and the explanation came";
    EXPECT_EQ(now[0]->getType(), UI_alert::kPropExplanation);
    EXPECT_TRUE(handOvers().mazeTakesTouches);
    EXPECT_GT(director->getTotalFrames() / 60.0 - created, 4.0);
}

TEST_F(OverlayTest, NoTouchReachesTheHouseBelowAnOpenPopup) {
    startAt(houseStreetReturn);
    wait(0.5);
    openPopup(UI_alert::kFruitHint);
    trace.clear();
    // The castle sits at the left of the street; a tap there would open a house.
    tap(Vec2(400, 250));
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
    // Either result shows that the popup reacted: it has gone already, or it is closing and
    // refuses further touches.
    EXPECT_TRUE(popups().empty() || !popups()[0]->isTouchable()) << "the popup took the tap";
}

}  // namespace
