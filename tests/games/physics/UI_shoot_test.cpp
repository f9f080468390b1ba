// The archery house: the shot's line, hits on ghosts and shield, misses and rating, dialog, guided shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/particles/ParticleSystem.h"
#include "games/physics/UI_shoot.h"
#include "state/GameData.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

// A point that is neither a button nor the menu: taps there shoot.
const engine::Vec2 kShootTap(600, 100);
// The bow's rotations that shoot level and that aim low, past everything.
constexpr float kLevel = -3;
// Positive rotations aim down: 15 makes the arrow drop by about 398, under the ghosts and the
// shield, so each such shot is a miss.
constexpr float kLow = 15;

// Runs the archery house from a chosen battle state. Entry 0 of that state counts the hits on the
// witch, who is defeated at 4. Entries 1 to 3 count those on the ghosts, each gone at 2.
class ShootTest : public testsupport::AppFixture {
protected:
    // Enters the archery house with a battle state and an arrow count.
    void enter(std::vector<int> battle, int arrows, bool guided = false) {
        // Entering the street clears the battle state and the misses. The test's own values are
        // therefore written after it, and before the archery house is loaded and reads them.
        startAt(houseStreet);
        GameData::getInstance()->shootStateVector = std::move(battle);
        handOvers().archeryArrows = arrows;
        handOvers().archeryGuided = guided;
        GameScene::setLoading(GameScene::gameScene, houseArchery, 0, true);
        // Times in the tests count from the frame the house is built.
        for (int i = 0; i < 120 && !shoot(); ++i)
            frames(1);
        ASSERT_NE(shoot(), nullptr);
    }
    // Null while the running mediator belongs to another house, which is what enter polls for
    // during the loading.
    UI_shoot* shoot() const { return dynamic_cast<UI_shoot*>(HouseActivity::runningMediator()); }
    engine::Node* layoutNode(const std::string& name) const { return find(shoot()->getReaderUINode(), name); }
    // Searches depth first below the root, not the root itself, and returns the first node of that
    // name. Null means the name is nowhere in the tree, which the shield test uses to show that a
    // layer was removed.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        for (engine::Node* child : root->getChildren()) {
            if (child->getName() == name)
                return child;
            if (engine::Node* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // Holds the bow still at a rotation.
    void aim(float rotation) {
        engine::Node* bow = layoutNode("gong_danvwu");
        // The bow swings by its own actions, which would turn it away from the rotation set here
        // if they were left running.
        bow->stopAllActions();
        bow->setRotation(rotation);
    }
    // Waits until ghost 1 is in and shots are allowed.
    void waitUntilReady() {
        // Bounded to 600 frames, so a house that never becomes ready fails the check below instead
        // of hanging the test.
        for (int i = 0; i < 600 && !shoot()->isReady(); ++i)
            frames(1);
        ASSERT_TRUE(shoot()->isReady());
    }
    // Shoots at a rotation and waits until the arrow has ended and the next one is on the bow.
    void shootAt(float rotation) {
        aim(rotation);
        tap(kShootTap);
        wait(3.5);
    }
    size_t traced(const std::string& start) const { return testsupport::countStarting(trace.untimed(), start); }
    // A reference to the live state and not a copy, so each call shows the hits counted so far.
    std::vector<int>& battle() const { return GameData::getInstance()->shootStateVector; }
};

TEST(ShootRating, MissesGiveTheRating) {
    // The rows sit on both sides of each limit: up to 5 misses give 0, 6 to 10 give 1, and 11 or
    // more give 2.
    const struct { int misses, rating; } cases[] = {{0, 0}, {5, 0}, {6, 1}, {7, 1}, {10, 1}, {11, 2}, {40, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(UI_shoot::ratingFor(c.misses), c.rating) << c.misses;
}

TEST_F(ShootTest, TheBowsRotationSetsTheArrowsRise) {
    // The rises fit 1224 * tan(-(rotation + 3)). At -3 the arrow is level, at -15 it points 12
    // degrees up and rises 1224 * 0.2126 = 260.2, and at 15 it points 18 degrees down and drops
    // 397.7.
    const struct { float rotation, rise; } cases[] = {{-3, 0}, {-15, 260.2f}, {15, -397.7f}};
    enter({0, 0, 0, 0}, 8);
    waitUntilReady();
    for (const auto& c : cases) {
        aim(c.rotation);
        tap(kShootTap);
        ASSERT_EQ(shoot()->arrowsInFlight(), 1u) << c.rotation;
        EXPECT_NEAR(shoot()->getBowAngle(), c.rotation + 93, 1e-3);
        EXPECT_NEAR(shoot()->getArrowDy(), c.rise, 0.5f) << c.rotation;
        // Taps while an arrow flies are ignored.
        tap(kShootTap);
        EXPECT_EQ(shoot()->arrowsInFlight(), 1u);
        wait(3.5);
        EXPECT_EQ(shoot()->arrowsInFlight(), 0u);
    }
    // Three of the eight arrows are gone. The taps made during each flight cost none.
    EXPECT_EQ(handOvers().archeryArrows, 5);
}

TEST_F(ShootTest, ALevelArrowFliesStraightWithOnlyTheWobble) {
    // Ghosts 1 and 2 are gone and ghost 3 lives. The living ghost lets the arrow pass the shield,
    // so it flies on to the miss line.
    enter({0, 2, 2, 0}, 8);
    waitUntilReady();
    aim(kLevel);
    tap(kShootTap);
    engine::ParticleSystem* arrow = shoot()->arrowInFlight(0);
    const engine::Vec2 start = shoot()->getLaunchPoint();
    float highest = start.y, lowest = start.y;
    while (shoot()->arrowsInFlight() == 1) {
        frames(1);
        highest = std::max(highest, arrow->getPositionY());
        lowest = std::min(lowest, arrow->getPositionY());
    }
    EXPECT_GT(arrow->getPositionX(), UI_shoot::kMissX);
    EXPECT_LT(highest - start.y, 40);
    EXPECT_LT(start.y - lowest, 40);
    EXPECT_EQ(handOvers().archeryMisses, 1);
    EXPECT_EQ(traced("effect play witchlaugh.mp3"), 2u);
}

TEST_F(ShootTest, AGhostHitTwiceGoesInSmokeAndTheThirdArrowPasses) {
    // Ghost 3 stays alive, so after ghost 1 is gone the third level arrow also passes the shield.
    // It counts as a miss, and the witch's entry stays 0.
    enter({0, 0, 2, 0}, 8);
    waitUntilReady();
    shootAt(kLevel);
    EXPECT_EQ(battle()[1], 1);
    EXPECT_EQ(traced("effect play ghosthit.mp3"), 1u);
    EXPECT_EQ(handOvers().archeryMisses, 0);
    shootAt(kLevel);
    EXPECT_EQ(battle()[1], 2);
    EXPECT_EQ(traced("effect play ghostdie.mp3"), 1u);
    // getGhost counts from 0 while the ghosts' entries in the battle state begin at 1, so ghost 0
    // here is the one of battle()[1].
    EXPECT_EQ(shoot()->getGhost(0), nullptr);
    shootAt(kLevel);
    EXPECT_EQ(handOvers().archeryMisses, 1);
    EXPECT_EQ(battle()[0], 0);
}

TEST_F(ShootTest, ArrowsPassTheShieldWhileAGhostLives) {
    const struct {
        std::vector<int> battle;
        int shieldHits, misses;
    } cases[] = {{{0, 2, 2, 0}, 0, 1}, {{0, 2, 2, 2}, 1, 0}};
    for (const auto& c : cases) {
        enter(c.battle, 8);
        waitUntilReady();
        shootAt(kLevel);
        EXPECT_EQ(battle()[0], c.shieldHits);
        EXPECT_EQ(handOvers().archeryMisses, c.misses);
        handOvers().archeryMisses = 0;
    }
}

TEST_F(ShootTest, TheShieldLayerFadesInLaterTheMoreHitsItTook) {
    // Each hit adds half a second to the delay. With 2 hits the fade starts 1.5 + 2 = 3.5 s after
    // entry: at 3.4 s the layer is still clear, and at 4.1 s it is fully there.
    const struct {
        int hits;
        float delay;
    } cases[] = {{0, 1}, {1, 1.5f}, {2, 2}, {3, 2.5f}};
    for (const auto& c : cases) {
        enter({c.hits, 0, 0, 0}, 8);
        const std::string layer = "baohuzhao" + std::to_string(c.hits + 1) + "_danvwu";
        wait(1.5 + c.delay - 0.1);
        engine::Node* shield = shoot()->getShield();
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->getName(), layer);
        EXPECT_TRUE(shield->isVisible());
        EXPECT_EQ(shield->getOpacity(), 0) << c.hits;
        wait(0.7);
        EXPECT_EQ(shield->getOpacity(), 255) << c.hits;
        // With 2 hits, layers 1 and 2 are removed from the tree, layer 3 is shown, and layer 4 is
        // present but hidden. At 3 hits the last layer is showing, so there is no next one to
        // check.
        for (int gone = 1; gone <= c.hits; ++gone)
            EXPECT_EQ(layoutNode("baohuzhao" + std::to_string(gone) + "_danvwu"), nullptr);
        if (c.hits < 3) {
            EXPECT_FALSE(layoutNode("baohuzhao" + std::to_string(c.hits + 2) + "_danvwu")->isVisible());
        }
    }
}

TEST_F(ShootTest, AWitchDefeatedOnEntryShowsNoShield) {
    enter({4, 2, 2, 2}, 8);
    wait(1.6);
    EXPECT_EQ(shoot()->getShield(), nullptr);
    EXPECT_FALSE(shoot()->getWitch()->isVisible());
}

TEST_F(ShootTest, SevenMissesThenTheWitchFallsGiveTheMiddleRating) {
    // The witch has taken 3 of her 4 hits and no ghost lives, so one level arrow ends the battle.
    // Seven low shots and that one use up all eight arrows.
    enter({3, 2, 2, 2}, 8);
    waitUntilReady();
    for (int i = 0; i < 7; ++i)
        shootAt(kLow);
    EXPECT_EQ(handOvers().archeryMisses, 7);
    shootAt(kLevel);
    EXPECT_EQ(battle()[0], 4);
    EXPECT_EQ(traced("effect play witchdie.mp3"), 1u);
    EXPECT_FALSE(shoot()->getWitch()->isVisible());
    EXPECT_EQ(GameData::getInstance()->expAdd, 2);
    engine::Node* ok = shoot()->getReaderUINode()->getChildByTag(2000);
    ASSERT_NE(ok, nullptr);
    for (const std::string& line : trace.untimed())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    wait(3.5);
    tap(centreOf(ok));
    wait(1.1);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

TEST_F(ShootTest, WithNoArrowsTheDialogComesAtOnceAndItsOkLeadsToSlicing) {
    enter({0, 0, 0, 0}, 0);
    EXPECT_TRUE(layoutNode("duihuakuang")->isVisible());
    EXPECT_EQ(traced("effect play songzibuzu.mp3"), 1u);
    wait(1.5);
    tap(centreOf(layoutNode("ok_qiesongzi")));
    wait(0.9);
    EXPECT_EQ(GameScene::_houseIndex, houseSlicing);
}

TEST_F(ShootTest, TheDialogsNoLeadsToTheStreet) {
    enter({0, 0, 0, 0}, 0);
    wait(1.5);
    tap(centreOf(layoutNode("no_qiesongzi")));
    wait(0.9);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

TEST_F(ShootTest, TheLastArrowBringsTheDialog) {
    // With ghost 3 alive the single arrow cannot end the battle, so running out of arrows is what
    // brings the dialog.
    enter({0, 2, 2, 0}, 1);
    waitUntilReady();
    EXPECT_FALSE(layoutNode("duihuakuang")->isVisible());
    shootAt(kLevel);
    EXPECT_EQ(handOvers().archeryArrows, 0);
    EXPECT_TRUE(layoutNode("duihuakuang")->isVisible());
    // No arrow left: a tap shoots nothing.
    tap(kShootTap);
    EXPECT_EQ(shoot()->arrowsInFlight(), 0u);
}

TEST_F(ShootTest, EnteringTheStreetStartsANewBattleWithNoMisses) {
    startAt(houseStreet);
    // Leftovers of an unfinished battle, which entering the street again has to wipe.
    GameData::getInstance()->shootStateVector = {3, 2, 1, 2};
    handOvers().archeryMisses = 9;
    GameScene::setLoading(GameScene::gameScene, houseStreet, 0, true);
    wait(1);
    EXPECT_EQ(GameData::getInstance()->shootStateVector, std::vector<int>(4, 0));
    EXPECT_EQ(handOvers().archeryMisses, 0);
}

TEST_F(ShootTest, TheGuidedShotHitsTheWitchAndReloadsTheHouseUnguided) {
    enter({0, 0, 0, 0}, 3, true);
    wait(1.6);
    EXPECT_NE(shoot()->getWitch(), nullptr);
    // The battle state lists all ghosts as unhurt, yet the guided house brings none in, so nothing
    // stands before the witch.
    EXPECT_EQ(shoot()->getGhost(0), nullptr);
    wait(6);
    engine::Node* bow = layoutNode("gong_danvwu");
    EXPECT_EQ(bow->getNumberOfRunningActions(), 0u);
    // By now the bow has stopped by itself at -15, the upward aim of 12 degrees, and the line
    // beside it has the same rotation. The player only has to tap, and the tap removes the node
    // tagged 1003.
    EXPECT_FLOAT_EQ(bow->getRotation(), -15);
    EXPECT_FLOAT_EQ(layoutNode("xuxian_dannvwu")->getRotation(), -15);
    EXPECT_NE(shoot()->getChildByTag(1003), nullptr);
    tap(kShootTap);
    EXPECT_EQ(shoot()->getChildByTag(1003), nullptr);
    wait(2.5);
    EXPECT_EQ(traced("effect play witchhit.mp3"), 1u);
    EXPECT_FALSE(handOvers().archeryGuided);
    // The guided shot is free: it takes no arrow and counts no miss. The house is then entered a
    // second time with the guide switched off, so its name is in the trace at least twice.
    EXPECT_EQ(handOvers().archeryArrows, 3);
    EXPECT_EQ(handOvers().archeryMisses, 0);
    EXPECT_EQ(GameScene::_houseIndex, houseArchery);
    EXPECT_GE(traced("house 22"), 2u);
}

}  // namespace
