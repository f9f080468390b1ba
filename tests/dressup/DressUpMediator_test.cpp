// The dressing room's play: clothes going on with a sparkle and a grey flash, the next button, the
// photo step, the result and the way back to the street.
#include <gtest/gtest.h>

#include "app/MenuLayer.h"
#include "app/PrintScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "state/GameOther.h"
#include "tests/dressup/DressUpFixture.h"

namespace {

// Plays the dressing room from the story card to the return to the street. A tap on a list icon
// changes the attachments of the girl's slots, stores the choice in GameData and queues a grey
// flash; once both a hair style and a dress have been chosen, the next button shows. That button
// serves twice, first for the photo step and, after a photo, for the result, whose own button
// leads out. Presses of the next and OK buttons made while these still animate must have no
// effect, so the tests wait between the steps that should count.
class DressUpMediatorTest : public testsupport::DressUpFixture {
protected:
    void pressNext() { tap(centreOf(MenuLayer::_backMenuSprite)); }
    engine::Node* resultButton() const { return dress->getPlayerNode()->getChildByTag(2000); }
    engine::Slot* slot(const std::string& name) const { return dress->getGirl()->findSlot(name); }
};

TEST_F(DressUpMediatorTest, TheBoardAndBothListsSlideInAfterTheStoryCard) {
    startAt(houseDressUp);
    DressUpMediator* mediator = DressUpMediator::DressUpMediatorInstance;
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->getHairList(), nullptr) << "nothing before the story card has gone";
    EXPECT_FALSE(host()->_menuLayer->isVisible());
    passStoryCard();
    EXPECT_TRUE(host()->_menuLayer->isVisible());
    ASSERT_NE(mediator->getHairList(), nullptr);
    EXPECT_EQ(mediator->getHairList()->getRow()->getIcons().size(), 6u);
    EXPECT_EQ(mediator->getDressList()->getRow()->getIcons().size(), 10u);
    EXPECT_EQ(UI_List::uilistVector.size(), 2u);
    EXPECT_EQ(DropMediator::_curListType, listDress);
    wait(0.3);
    for (UI_List* list : {mediator->getHairList(), mediator->getDressList()}) {
        EXPECT_TRUE(list->getIsListIn());
        EXPECT_EQ(list->getListRoot()->getPosition(), list->getHomePosition());
    }
    EXPECT_EQ(ButtonMediator::instance, mediator) << "the lists never take the activity's place";
}

TEST_F(DressUpMediatorTest, HairAndDressGoOnWithSparkleAndAGreyFlashOfTheirSlots) {
    enter(5);
    trace.clear();
    // The skin number is the position plus 2, so position 2 gives pifu4 on both hair slots. For
    // hair that number is also what GameData keeps, while a dress is stored by its position: dress
    // 4 wears pifu6 but is kept as 4.
    tapIcon(listHair, 2);
    EXPECT_EQ(partShown("chushihair_dressup"), "huanzhuang_chushihair_dressup_pifu4");
    EXPECT_EQ(partShown("_chushihair_dressup"), "huanzhuang__chushihair_dressup_pifu4");
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), 4) << "the skin number, as the spa stores it";
    EXPECT_TRUE(played("liftbutton.mp3"));
    EXPECT_TRUE(played("buttonclothes.mp3"));
    EXPECT_NEAR(slot("chushihair_dressup")->color.r, DressUpMediator::kFlashGrey, 1e-6);
    EXPECT_FLOAT_EQ(slot("dress1_5")->color.r, 1) << "the dress slots do not flash for hair";
    // Hair sparkles 100 above the bodice's bone, in the dress-up's space.
    engine::Vec2 bone;
    ASSERT_TRUE(dress->getGirl()->getBoneWorldPosition("dress1_5", bone));
    bool sparkle = false;
    // The particle system is found by type and place among the children. The bone is given in
    // world space and has to be converted before it is compared with a child's position.
    for (engine::Node* child : dress->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child) &&
            child->getPosition().distance(dress->convertToNodeSpace(bone + engine::Vec2(0, 100))) < 0.01f)
            sparkle = true;
    }
    EXPECT_TRUE(sparkle);

    // Ten frames brighten the slot by ten steps but do not end the flash, so the hair entry is
    // still queued when the dress is tapped.
    frames(10);
    EXPECT_NEAR(slot("chushihair_dressup")->color.g, DressUpMediator::kFlashGrey + 10 * DressUpMediator::kFlashStep,
                1e-4);
    tapIcon(listDress, 4);
    EXPECT_EQ(partShown("chushidress_4"), "huanzhuang_chushidress_4_pifu6");
    EXPECT_EQ(GameData::getInstance()->getDressIndex(), 4);
    EXPECT_EQ(dress->getFlashQueue(), (std::vector<listType1>{listHair, listDress}));
    EXPECT_NEAR(slot("chushihair_dressup")->color.b, DressUpMediator::kFlashGrey, 1e-6) << "every entry flashes again";
    wait(1);
    EXPECT_TRUE(dress->getFlashQueue().empty());
    EXPECT_FLOAT_EQ(slot("chushidress_1")->color.r, 1);
}

TEST_F(DressUpMediatorTest, TwoHairStylesAndNoDressNeverShowTheNextButton) {
    enter(5);
    tapIcon(listHair, 0);
    // Both waits outlast the 0.6 s after which the button is up once a dress is on, so its absence
    // here is not a matter of timing.
    wait(1.1);
    tapIcon(listHair, 3);
    wait(1.1);
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible());
    tapIcon(listDress, 0);
    wait(0.6);
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());
    EXPECT_FLOAT_EQ(MenuLayer::_backMenuSprite->getScaleX(), GameOther::getWindowSmallScale());
}

TEST_F(DressUpMediatorTest, ATapDuringTheOneShotChangesTheClothesButDoesNotRestartIt) {
    enter(5);
    tapIcon(listHair, 0);
    engine::TrackEntry* shot = dress->getGirl()->getCurrent(0);
    ASSERT_NE(shot, nullptr);
    const std::string name = shot->getAnimationName();
    EXPECT_TRUE(name == "donghua1" || name == "donghua2") << name;
    // The track time has to move off zero first; otherwise a restart at the next tap could not be
    // told from a one-shot that goes on.
    frames(12);
    const double played = shot->getTrackTime();
    tapIcon(listDress, 2);
    EXPECT_EQ(dress->getGirl()->getCurrent(0), shot);
    EXPECT_DOUBLE_EQ(dress->getGirl()->getCurrent(0)->getTrackTime(), played);
    EXPECT_EQ(partShown("chushidress_4"), "huanzhuang_chushidress_4_pifu4");
    wait(1.5);
    EXPECT_EQ(dress->getGirl()->getCurrent(0)->getAnimationName(), "daiji") << "back to idle after the one-shot";
}

TEST_F(DressUpMediatorTest, TheNextButtonLeadsToThePhotoThenTheResultAndOKBackToTheStreet) {
    enter(5);
    tapIcon(listHair, 1);
    tapIcon(listDress, 1);
    wait(0.6);
    pressNext();
    pressNext();  // a quick second press while the first one's shrink runs
    // The third press comes 0.2 s into the shrink and must be ignored like the second; the phase
    // turns within the 0.6 s that follow.
    wait(0.2);
    pressNext();
    EXPECT_FALSE(dress->isResultPhase()) << "the phase turns once the shrink has ended";
    wait(0.6);
    EXPECT_TRUE(dress->isResultPhase());
    EXPECT_EQ(resultButton(), nullptr) << "a double press cannot skip the photo";
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible());
    EXPECT_FALSE(dress->getHairList()->getIsListIn());
    EXPECT_FALSE(dress->getHairList()->getListRoot()->isVisible());
    EXPECT_FALSE(dress->getDressList()->getListRoot()->isVisible());
    engine::Node* camera = dress->getCameraButton();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isVisible());
    EXPECT_FALSE(host()->_menuLayer->isLocked());

    wait(0.5);
    trace.clear();
    tap(centreOf(camera));
    EXPECT_TRUE(played("camera.mp3"));
    engine::Node* panel = host()->getParent()->getChildByTag(GameScene::kTagScreenshot);
    ASSERT_NE(dynamic_cast<PrintScreen*>(panel), nullptr) << "the camera opens the photo panel";
    EXPECT_TRUE(PrintScreen::isAlbum);
    tap(centreOf(camera));
    size_t panels = 0;
    for (engine::Node* child : host()->getParent()->getChildren())
        panels += child->getTag() == GameScene::kTagScreenshot ? 1 : 0;
    EXPECT_EQ(panels, 1u) << "a second tap opens no second panel";
    wait(0.6);
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());
    host()->getParent()->removeChild(panel);  // the panel is closed
    frames(1);
    // In the result phase the same button brings the OK button instead of the photo step.
    pressNext();
    ASSERT_NE(resultButton(), nullptr);
    EXPECT_EQ(GameData::getInstance()->expAdd, 3);
    tap(centreOf(resultButton()));
    EXPECT_EQ(GameScene::_houseIndex, houseDressUp) << "not while the OK button still grows";
    wait(3.6);
    tap(centreOf(resultButton()));
    // The second tap must not start another change of house, which the single "house 10" entry in
    // the trace proves.
    tap(centreOf(resultButton()));
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
    EXPECT_EQ(countOf("house 10"), 1u);
    EXPECT_EQ(countOf("house 6"), 0u) << "the dress-up never sets its show state";
}

TEST_F(DressUpMediatorTest, TheMenuHidesThePanelsAndBringsThemBackUntilThePhotoStep) {
    enter(5);
    wait(0.3);
    UI_List* hair = dress->getHairList();
    dress->menuOpened();
    wait(0.3);
    EXPECT_FALSE(hair->getIsListIn());
    EXPECT_FALSE(dress->getDressList()->getListRoot()->isVisible());
    dress->menuClosed();
    wait(0.3);
    EXPECT_TRUE(hair->getIsListIn());
    EXPECT_EQ(dress->getDressList()->getListRoot()->getPosition(), dress->getDressList()->getHomePosition());
    tapIcon(listHair, 1);
    tapIcon(listDress, 1);
    wait(0.6);
    pressNext();
    wait(0.7);
    // menuClosed() comes without a menuOpened() before it: in the photo step it must leave the
    // lists out, even though it slid them in earlier.
    dress->menuClosed();
    wait(0.3);
    EXPECT_FALSE(hair->getIsListIn()) << "the photo step keeps the stage clear";
}

TEST_F(DressUpMediatorTest, ALaterVisitShowsTheHairChosenLastAndNotTheDress) {
    enter(5);
    tapIcon(listHair, 3);
    tapIcon(listDress, 3);
    // The new room reads the hair number back from GameData, giving pifu5 for position 3. Dress 3
    // would be pifu5 too, so pifu1 on the dress slot shows that its choice is not applied.
    reenter();
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(partShown("chushihair_dressup"), "huanzhuang_chushihair_dressup_pifu5");
    EXPECT_EQ(partShown("chushidress_4"), "huanzhuang_chushidress_4_pifu1");

    // 7 is already a skin number, so it appears as pifu7 with nothing added.
    GameData::getInstance()->setHairIndex(7);  // as the spa stores its last hairstyle
    reenter();
    EXPECT_EQ(partShown("_chushihair_dressup"), "huanzhuang__chushihair_dressup_pifu7");
}

}  // namespace
