// The calls the shell makes into a house's running activity, in the houses whose record asks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ADManager.h"
#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "mediators/ButtonMediator.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

// An activity that notes every call it gets from the shell.
class ProbeActivity : public ButtonMediator, public HouseActivity {
public:
    static ProbeActivity* create() { return engine::createAutoreleased<ProbeActivity>(); }

    void initUI() override { calls.push_back("initUI"); }
    void menuOpened() override { calls.push_back("menuOpened"); }
    void menuClosed() override { calls.push_back("menuClosed"); }
    void onNextButton() override { calls.push_back("onNextButton"); }
    bool isWorkDone() const override { return workDone; }
    void addRewardIcon() override { calls.push_back("addRewardIcon"); }

    // Names in the order the shell called them. The tests compare the whole list, so a call made
    // twice, too early or in the wrong order fails just as a missing one does.
    std::vector<std::string> calls;
    bool workDone = false;
};

using Calls = std::vector<std::string>;

// Each test starts a house, swaps its mediator for a probe and then acts on the shell. What the
// probe hears is therefore the shell's doing and not the real activity's.
class HouseActivityTest : public testsupport::AppFixture {
protected:
    // Puts a probe in place of the house's mediator, holding the same layout.
    ProbeActivity* plugProbe() {
        // Null when the tag holds nothing or something that is no GameMediator; the probe then
        // goes in without a layout.
        auto* old = dynamic_cast<GameMediator*>(host()->getChildByTag(GameScene::kTagMediator));
        ProbeActivity* probe = ProbeActivity::create();
        if (old) {
            // Kept: the old mediator may own its layout (the dress-up's board is its child).
            keptLayout.reset(old->getReaderUINode() ? old->getReaderUINode() : old->getPlayerNode());
            probe->setReaderUINode(keptLayout.get());
            // Has to come after keptLayout took its reference: removing the old mediator may
            // release the layout the probe was just given.
            host()->removeChild(old);
        }
        // The probe takes the same tag as the mediator it replaces, so a lookup by that tag now
        // finds the probe.
        host()->addChild(probe, 0, GameScene::kTagMediator);
        return probe;
    }
    // A member rather than a local, so the layout outlives plugProbe() and lasts while the test
    // uses the probe.
    engine::RefPtr<engine::Node> keptLayout;
    void pressNext() {
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_NE(MenuLayer::_backMenuSprite, nullptr);
        // Shown as an activity shows it when its work allows (the spa and the dress-up hide it until then).
        MenuLayer::_backMenuSprite->setVisible(true);
        tap(centreOf(MenuLayer::_backMenuSprite));
    }
    bool playedEffect(const std::string& file) const { return testsupport::plays(trace.untimed(), file) > 0; }
};

TEST_F(HouseActivityTest, TheStoryCardStartsTheActivityWhereTheCardSaysSo) {
    const struct {
        houseType house;
        bool starts;
    } cases[] = {{houseDressUp, true}, {houseTable, true}, {houseKiss, true}, {houseFindItems, false}};
    for (const auto& c : cases) {
        director->reset();
        startAt(c.house);
        ProbeActivity* probe = plugProbe();
        wait(8.9);
        EXPECT_EQ(probe->calls, Calls{}) << c.house << ": not before the card has gone";
        wait(0.2);
        EXPECT_EQ(probe->calls, c.starts ? Calls{"initUI"} : Calls{}) << c.house;
    }
}

TEST_F(HouseActivityTest, TheNextButtonAsksTheActivityWhereTheRecordLeavesItToIt) {
    for (houseType house : {houseDressUp, houseCorsetDecor, houseSpa, houseDwarfsAgain}) {
        director->reset();
        startAt(house);
        passStoryCard();
        ProbeActivity* probe = plugProbe();
        pressNext();
        EXPECT_EQ(probe->calls, Calls{"onNextButton"}) << house;
        // The lock put on by the press is still there afterwards, unlike at the table that is not
        // set yet, where the menu is released at once.
        EXPECT_TRUE(host()->_menuLayer->isLocked()) << house;
        wait(3);
        EXPECT_EQ(GameScene::_houseIndex, house) << "the activity decides what follows";
        // The one line comes from startAt(); a second would mean the house was built again during
        // the 3 s.
        EXPECT_EQ(countOf("house " + std::to_string(house)), 1u) << house;
    }
}

TEST_F(HouseActivityTest, TheTableLeadsToTheMazeOnlyOnceTheTableIsSet) {
    startAt(houseTable);
    passStoryCard();
    ProbeActivity* probe = plugProbe();
    MenuLayer::_backMenuSprite->setVisible(true);  // the table's own activity hides it until the table is laid
    pressNext();
    EXPECT_EQ(probe->calls, Calls{"onNextButton"}) << "not set yet: the desk moves";
    EXPECT_FALSE(host()->_menuLayer->isLocked()) << "and the menu takes touches again";
    EXPECT_EQ(GameScene::_houseIndex, houseTable);

    // From here isWorkDone() answers true, and the same button that moved the desk leads on to the
    // next house.
    probe->workDone = true;
    // Cleared so that the praise and the "house 24" lines counted below can come from this second
    // press alone.
    trace.clear();
    // Runs the button's callback directly, without a tap.
    host()->_menuLayer->_backMenuFunc(MenuLayer::_backMenuSprite);
    EXPECT_TRUE(playedEffect("praise1.mp3"));
    // The index changes at the press, while the maze itself is built later. That is why the trace
    // is checked separately for "house 24".
    EXPECT_EQ(GameScene::_houseIndex, houseMaze);
    bool scraps = false;
    for (engine::Node* child : probe->getReaderUINode()->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child) && child->getPosition() == engine::Vec2(512, 768)) {
            scraps = true;
        }
    }
    EXPECT_TRUE(scraps) << "scraps fall from the top middle of the table's layout";
    // The maze is due 3 + 1.9 = 4.9 s after the press; the checks fall at 4.7 s and 5.1 s.
    wait(4.7);
    EXPECT_EQ(countOf("house 24"), 0u) << "the loading starts 3 s after the press, the maze 1.9 s later";
    wait(0.4);
    EXPECT_EQ(countOf("house 24"), 1u);
}

TEST_F(HouseActivityTest, TheMenuTellsTheActivityItOpensAndClosesExceptWhileTheDressIsPresented) {
    startAt(houseDressUp);
    passStoryCard();
    ProbeActivity* probe = plugProbe();
    // Two different sprites: XMenuSprite opens the menu and _XMenuSprite closes it.
    tap(centreOf(MenuLayer::XMenuSprite));
    wait(1.1);
    tap(centreOf(MenuLayer::_XMenuSprite));
    wait(0.3);
    EXPECT_EQ(probe->calls, (Calls{"menuOpened", "menuClosed"}));

    // Set by hand, so the probe and the menu stay the same and the house number is all that
    // differs from the first round.
    GameScene::_houseIndex = houseDressUpShow;
    probe->calls.clear();
    tap(centreOf(MenuLayer::XMenuSprite));
    wait(1.1);
    // Proves that the tap did open the menu; otherwise the empty list below would also pass on a
    // missed tap.
    ASSERT_TRUE(host()->_menuLayer->isOpen());
    tap(centreOf(MenuLayer::_XMenuSprite));
    wait(0.3);
    EXPECT_EQ(probe->calls, Calls{});
}

TEST_F(HouseActivityTest, ARewardedVideoMarksTheLockedItemsWhereTheRecordSaysSo) {
    const struct {
        houseType house;
        bool marks;
    } cases[] = {{houseSpa, true}, {houseCorset, true}, {houseCorsetDecor, false}, {houseDressUp, false}};
    for (const auto& c : cases) {
        director->reset();
        startAt(c.house);
        // The story card is still up here, so no initUI has reached the list and it starts empty.
        ProbeActivity* probe = plugProbe();
        // The probe must have become the current ButtonMediator, or the marks would be asked of
        // another object.
        ASSERT_EQ(ButtonMediator::instance, probe);
        ADManager::cacheRewardDone(false, 0);
        EXPECT_EQ(probe->calls, Calls{}) << c.house << ": no video, nothing to mark";
        ADManager::cacheRewardDone(true, 2);
        EXPECT_EQ(probe->calls, c.marks ? Calls{"addRewardIcon"} : Calls{}) << c.house;
    }
}

}  // namespace
