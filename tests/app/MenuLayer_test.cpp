// The menu bar: opening and closing, the sound, home and restart buttons, and the next button.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/MenuLayer.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "support/AppFixture.h"

namespace {

// The houses used here have no story card, which would take the touches while it shows.
class MenuLayerTest : public testsupport::AppFixture {
protected:
    // Works only from a closed menu whose toggle is showing. The wait covers the opening, and the
    // final check stops a later tap from aiming at buttons that are not there.
    void openMenu() {
        tap(centreOf(MenuLayer::XMenuSprite));
        wait(1.1);
        ASSERT_TRUE(host()->_menuLayer->isOpen());
    }
    void tapButton(engine::Sprite* button) {
        ASSERT_NE(button, nullptr);
        tap(centreOf(button));
    }
};

TEST_F(MenuLayerTest, ToggleOpensTheColumnAndClosesIt) {
    startAt(houseArchery);
    passStoryCard();
    MenuLayer* menu = host()->_menuLayer;
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(MenuLayer::XMenuSprite->isVisible());
    EXPECT_FALSE(MenuLayer::_XMenuSprite->isVisible());
    openMenu();
    EXPECT_FALSE(MenuLayer::XMenuSprite->isVisible());
    EXPECT_TRUE(MenuLayer::_XMenuSprite->isVisible());
    const engine::Vec2 toggle = MenuLayer::XMenuSprite->getPosition();
    // Rows are one toggle height plus 10 apart. The photo button is in the third row below the
    // toggle, hence 3 * step, and the column stands one toggle width plus 10 to its right.
    const float step = MenuLayer::XMenuSprite->getContentSize().height + 10;
    EXPECT_NEAR(MenuLayer::homeMenuSprite->getPositionX(),
                toggle.x + MenuLayer::XMenuSprite->getContentSize().width + 10, 0.01);
    EXPECT_NEAR(MenuLayer::photoMenuSprite->getPositionY(), toggle.y - 3 * step, 0.01);
    tap(centreOf(MenuLayer::_XMenuSprite));
    wait(0.3);
    EXPECT_FALSE(menu->isOpen());
    // The button pointers are static and are cleared when the column goes, so they must be read
    // again after each opening.
    EXPECT_EQ(MenuLayer::homeMenuSprite, nullptr);
    EXPECT_TRUE(MenuLayer::XMenuSprite->isVisible());
}

TEST_F(MenuLayerTest, ClosingTwiceBeforeTheButtonsAreGoneIsHarmless) {
    startAt(houseArchery);
    openMenu();
    MenuLayer* menu = host()->_menuLayer;
    menu->closeMenu();
    // Three frames are too few for the buttons to be gone, so the tap below comes in the middle of
    // the closing.
    frames(3);
    tap(centreOf(MenuLayer::XMenuSprite));
    wait(0.5);
    EXPECT_EQ(MenuLayer::homeMenuSprite, nullptr);
    EXPECT_EQ(MenuLayer::soundMenuSprite, nullptr);
}

TEST_F(MenuLayerTest, ACloseCallOnAClosedMenuLeavesItClosed) {
    startAt(houseArchery);
    passStoryCard();
    MenuLayer* menu = host()->_menuLayer;
    engine::Touch* nowhere = nullptr;
    // The touch is null, so this call must manage without a touch position. It must also leave the
    // menu in a state from which it can still be opened, as the next steps show.
    EXPECT_FALSE(menu->menuButton(nowhere, true, true, true));
    EXPECT_FALSE(menu->isOpen());
    openMenu();
    menu->closeMenu();
    wait(0.3);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(MenuLayerTest, SoundOffThenOnBringsTheMusicBackAtPointFour) {
    startAt(houseArchery);
    passStoryCard();
    openMenu();
    trace.clear();
    tapButton(MenuLayer::soundMenuSprite);
    EXPECT_FALSE(GameScene::isSound);
    EXPECT_TRUE(trace.contains("music volume 0.00"));
    EXPECT_TRUE(trace.contains("effect volume 0.00"));
    // Pressing the sound button closes the menu as well, so it has to be opened again for the
    // second press.
    wait(0.3);
    openMenu();
    // The button is made anew on opening and shows by its picture that the sound is off.
    EXPECT_EQ(MenuLayer::soundMenuSprite->getImageName(), "anniu6.png");
    trace.clear();
    tapButton(MenuLayer::soundMenuSprite);
    EXPECT_TRUE(GameScene::isSound);
    // The music comes back at 0.40 and not at the 0.70 of the start-up, while the effects return
    // to 0.70.
    EXPECT_TRUE(trace.contains("music volume 0.40"));
    EXPECT_TRUE(trace.contains("effect volume 0.70"));
    EXPECT_FLOAT_EQ(GameOther::bgVolume, 0.4f);
}

TEST_F(MenuLayerTest, HomeLeadsToTheStreetAndFromTheReturnStreetToItsFirstEntry) {
    // The two streets lead to each other, while the other house leads to the return street.
    const struct {
        houseType from, to;
    } cases[] = {{houseArchery, houseStreetReturn}, {houseStreetReturn, houseStreet}, {houseStreet, houseStreetReturn}};
    for (const auto& c : cases) {
        director->reset();
        startAt(c.from);
        passStoryCard();
        GameScene::setMenuButtonVisiable(true);  // the first visit shows it only after the opening pan
        openMenu();
        tapButton(MenuLayer::homeMenuSprite);
        EXPECT_EQ(GameScene::_houseIndex, c.to) << c.from;
    }
}

TEST_F(MenuLayerTest, RestartRebuildsTheHouseAndResetsTheDressUpChoices) {
    startAt(houseDressUp);
    passStoryCard();
    GameData::getInstance()->setHairIndex(3);
    openMenu();
    tapButton(MenuLayer::refreshMenuSprite);
    EXPECT_EQ(GameScene::_houseIndex, houseDressUp);
    // The choice of 3 is gone at once, before the house is rebuilt; -1 means that nothing is
    // chosen.
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), -1);
    wait(3);
    // One build from the start and one from the restart.
    EXPECT_EQ(countOf("house 5"), 2u);
}

TEST_F(MenuLayerTest, RestartDoesNothingWhileTheDressUpPresents) {
    startAt(houseDressUp);
    passStoryCard();
    // Only the number is changed; the dress-up itself keeps running.
    GameScene::_houseIndex = houseDressUpShow;
    openMenu();
    tapButton(MenuLayer::refreshMenuSprite);
    wait(3);
    EXPECT_EQ(countOf("house 6"), 0u);
    // The press still closes the menu, although it restarts nothing.
    EXPECT_FALSE(host()->_menuLayer->isOpen());
}

TEST_F(MenuLayerTest, NextButtonLocksTheMenuAndLeadsOnByHouse) {
    const struct {
        houseType from, to;
    } cases[] = {
        {houseDwarfs, houseDwarfDecor},
        {houseDwarfDecor, houseDwarfsAgain},
    };
    for (const auto& c : cases) {
        director->reset();
        startAt(c.from);
        passStoryCard();
        tapButton(MenuLayer::_backMenuSprite);
        // The lock is set in the same press that requests the next house, so a second press cannot
        // request another one.
        EXPECT_TRUE(host()->_menuLayer->isLocked()) << c.from;
        EXPECT_EQ(GameScene::_houseIndex, c.to) << c.from;
    }
}

TEST_F(MenuLayerTest, NextWhileTheDressUpPresentsLeadsToTheStreet) {
    startAt(houseDressUp);
    passStoryCard();
    GameScene::_houseIndex = houseDressUpShow;
    MenuLayer::_backMenuSprite->setVisible(true);  // the dress-up hides it until both choices are made
    tapButton(MenuLayer::_backMenuSprite);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

TEST_F(MenuLayerTest, AfterNextInTheSpaNoButtonResponds) {
    startAt(houseSpa);
    passStoryCard();
    // As once a hairstyle is chosen.
    MenuLayer::_backMenuSprite->setVisible(true);
    tapButton(MenuLayer::_backMenuSprite);
    // The spa's next leads on to the dress-up.
    EXPECT_EQ(GameScene::_houseIndex, houseDressUp);
    tap(centreOf(MenuLayer::XMenuSprite));
    // As long as openMenu waits for an opening, so a menu that reacted would be open by now.
    wait(1.1);
    EXPECT_FALSE(host()->_menuLayer->isOpen());
}

TEST_F(MenuLayerTest, AlbumNextShowsTheInterstitialAfterAQuarterSecond) {
    startAt(houseAlbum);
    wait(2);
    // Makes the press's click the first line of the trace, which is read as its time below.
    trace.clear();
    tapButton(MenuLayer::_backMenuSprite);
    wait(0.5);
    // Reading the first line of an empty trace would be undefined, so the test must stop here in
    // that case.
    ASSERT_FALSE(trace.lines().empty());
    // stod reads the number at the start of the line and ignores the text after it.
    const double pressed = std::stod(trace.lines().front());  // the press's click sound
    EXPECT_NEAR(timeOf("host showChartBoostJNI") - pressed, 0.25, 1e-3);
    EXPECT_EQ(GameScene::_houseIndex, houseAlbum);
}

TEST_F(MenuLayerTest, ShowingTheHiddenNextButtonGrowsItBackAfterTwoSeconds) {
    startAt(houseCorsetDecor);
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    const float scale = next->getScaleX();
    next->setVisible(false);
    host()->_menuLayer->setBackMenuShowOrHide(true);
    EXPECT_TRUE(next->isVisible());
    // The button is visible at once but has no size yet; it reaches its old scale only after the
    // delay.
    EXPECT_FLOAT_EQ(next->getScaleX(), 0);
    // Covers the 2 s of waiting and the growth that follows.
    wait(2.4);
    EXPECT_FLOAT_EQ(next->getScaleX(), scale);
}

}  // namespace
