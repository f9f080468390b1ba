// The popups: which touches close them and that none reaches the house below.
#include <gtest/gtest.h>

#include "state/HandOvers.h"
#include "tests/app/OverlayFixture.h"

namespace {

using apptest::OverlayTest;
using engine::EventTouch;
using engine::Vec2;

// Drives popups with simulated taps and waits, and watches two separate signs of closing. A popup
// stops being touchable as soon as it begins to close, but stays in popups() until it has finished
// leaving, so the tests check the flag first and the list after a further wait.
TEST_F(OverlayTest, AMessagePopupClosesOnlyOnItsOkButton) {
    startAt(houseStreetReturn);
    UI_alert* popup = openPopup(UI_alert::kMessage);
    wait(1.0);
    tap(Vec2(20, 20));
    EXPECT_TRUE(popup->isTouchable()) << "taps outside the OK button are ignored";
    engine::Node* ok = popup->getAlertNode()->findDescendantByName("ok_qiesongzi");
    ASSERT_NE(ok, nullptr);
    tap(centreOf(ok));
    EXPECT_FALSE(popup->isTouchable());
    wait(0.6);
    EXPECT_TRUE(popups().empty());
}

TEST_F(OverlayTest, ATreasurePopupClosesByItselfAndBringsThePropExplanation) {
    startAt(houseStreetReturn);
    // Cleared first, so that finding it true at the end proves the treasure popup's close set it.
    handOvers().mazeTakesTouches = false;
    const double created = director->getTotalFrames() / 60.0;
    openPopup(UI_alert::kTreasure);
    // The waits straddle the 3.5 s mark: 3.45 s is just before it, 3.55 s just after.
    wait(3.45);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(popups()[0]->isTouchable()) << "it starts to close 3.5 s after creation";
    wait(0.1);
    EXPECT_FALSE(popups()[0]->isTouchable());
    wait(0.5);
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
    // Either outcome passes: the hint is already gone, or it is still listed but closing.
    EXPECT_TRUE(popups().empty() || !popups()[0]->isTouchable()) << "the popup took the tap";
}

}  // namespace
