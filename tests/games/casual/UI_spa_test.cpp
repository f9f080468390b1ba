// The spa played through real touches: pouring, rubbing, rinsing, drying, reward locks, bubbles, styles.
#include <gtest/gtest.h>

#include <string>

#include "app/ADManager.h"
#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"
#include "games/casual/UI_spa.h"
#include "state/GameData.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;
using Code = engine::EventTouch::EventCode;

// Points on the 1024 x 768 window: the middle of the foam, a point far from it.
const Vec2 kOnFoam(512, 556);
const Vec2 kAwayFromFoam(150, 150);

// The wash runs in a fixed order: pour, rub, rinse, dry, choose a style. Finishing one step brings
// in what the next needs, so the helpers have to be called in that order, with waits between them
// for the shower, the dryer and the shelf to come in. Progress is read from opacities and slot
// colours, which change by a fixed amount for a touch move; that is why the helpers count moves
// rather than seconds.
class SpaTest : public testsupport::AppFixture {
protected:
    // The spa with its story card gone and its shelf of bottles in.
    void enterSpa() {
        startAt(houseSpa);
        passStoryCard();
        wait(0.6);
        ASSERT_NE(spa(), nullptr);
    }

    UI_spa* spa() const { return dynamic_cast<UI_spa*>(HouseActivity::runningMediator()); }
    engine::Node* wash(const std::string& name) const { return spa()->getReaderUINode()->getChildByName(name); }
    engine::Node* shelf(const char* group, const std::string& name) const {
        return spa()->getPanel()->getChildByName(group)->getChildByName(name);
    }

    void down(const Vec2& p) { touchAt(Code::BEGAN, p); }
    void move(const Vec2& p) { touchAt(Code::MOVED, p); }
    void up(const Vec2& p) { touchAt(Code::ENDED, p); }
    void touchAt(Code code, const Vec2& p) {
        director->queueTouch(code, p);
        frames(1);
    }
    // n moves that stay on the point, alternating one point to each side so each one is a move.
    void wiggle(const Vec2& p, int n) {
        // Around (512, 556) the x goes 510, 514, 510 and so on. n has to be exact because rubbing,
        // rinsing and drying advance by the move.
        for (int i = 0; i < n; ++i) {
            move(p + Vec2(i % 2 ? 2.0f : -2.0f, 0));
        }
    }

    // Drags the first bottle onto the foam and waits for the pour to end.
    void pour() {
        // The finger is not lifted here: reaching the foam ends the drag and starts the pour by
        // itself.
        down(centreOf(shelf("bottle", "bottle1_spa")));
        move(Vec2(700, 500));
        move(kOnFoam);
        wait(2);
    }
    void rub(int moves) {
        down(kOnFoam);
        wiggle(kOnFoam, moves);
        up(kOnFoam);
    }
    // Takes a tool, waits out the icon's first 0.05 s (moves then reach no hook), then moves the finger
    // to the point n times.
    void dragTool(const std::string& tool, const Vec2& p, int n, bool lift = true) {
        down(centreOf(wash(tool)));
        // Six frames are 0.1 s at 60 frames a second, twice the time to wait out.
        frames(6);
        wiggle(p, n);
        if (lift) {
            up(p);
        }
    }
    // The spray sits at the finger plus the nozzle offset; this puts the shower's spray on the foam.
    static Vec2 showerFingerOver(const Vec2& spray) { return spray + Vec2(0.3f * 160, -0.1f * 160); }

    // 128 moves complete the foam and 255 steps rinse it; the 260 moves leave a few to spare. The
    // 2.6 s waits let the shower and then the dryer come in.
    void washAndRinse() {
        pour();
        rub(128);
        wait(2.6);
        dragTool("pentou_spa", showerFingerOver(kOnFoam), 260);
        wait(2.6);
    }
    // How often a sound effect was started.
    size_t played(const std::string& sound) const {
        const std::vector<std::string> lines = trace.untimed();
        return testsupport::plays(lines, sound) + testsupport::loops(lines, sound);
    }
    static bool showsPicture(engine::Sprite* sprite, const std::string& picture) {
        const std::string& name = sprite->getTexture()->getName();
        // Compares the end of the name, so a folder in front does not matter. The length test
        // comes first because a shorter name would make the subtraction wrap round and compare
        // throw.
        return name.size() >= picture.size() &&
               name.compare(name.size() - picture.size(), picture.size(), picture) == 0;
    }
    float waterAlpha() const { return spa()->getWaterSlots().front()->color.a; }
};

TEST_F(SpaTest, EnteringSetsUpThePrincessTheWashAndTheShelf) {
    enterSpa();
    SpineNode* princess = spa()->getPrincess();
    EXPECT_EQ(princess->getLocalZOrder(), -1);
    EXPECT_NE(princess->findSlot("chushihair_spa")->getAttachment()->getName().find("pifu1"), std::string::npos);
    EXPECT_EQ(princess->getCurrent(0)->getAnimationName(), "daiji");
    const engine::SkeletonData& data = princess->getSkeletonData();
    const char* const animations[] = {"daiji", "donghua1", "donghua2"};
    for (const char* from : animations) {
        for (const char* to : animations) {
            const float mix = princess->getState().getMixes().getMix(data.findAnimation(from), data.findAnimation(to));
            // Nine ordered pairs: the six changes to another animation blend over 0.2 s, and the
            // three from an animation to itself have no blend.
            EXPECT_FLOAT_EQ(mix, std::string(from) == to ? 0 : 0.2f) << from << " to " << to;
        }
    }
    ASSERT_EQ(spa()->getWaterSlots().size(), 5u);
    for (engine::Slot* slot : spa()->getWaterSlots()) {
        EXPECT_EQ(slot->color.a, 0);
    }
    EXPECT_TRUE(wash("paomo_spa")->isVisible());
    // The foam is shown from the start but fully transparent; rubbing raises its opacity, not its
    // visibility.
    EXPECT_EQ(wash("paomo_spa")->getOpacity(), 0);
    EXPECT_FALSE(wash("pentou_spa")->isVisible());
    EXPECT_FALSE(wash("chuifengji_spa")->isVisible());
    EXPECT_TRUE(spa()->getPanel()->isVisible());
    // No running action means the shelf has stopped moving, so a bottle's middle can be used as a
    // touch point.
    EXPECT_EQ(spa()->getPanel()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shelf("bottle", "bottle1_spa")->isVisible());
    EXPECT_FALSE(spa()->getPanel()->getChildByName("hair")->isVisible());
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible());
    // The level lock of the last style shows at level 0.
    EXPECT_TRUE(shelf("hair", "list_hair6_spa")->getChildren().front()->isVisible());
}

TEST_F(SpaTest, TheLastStyleIsLevelLockedExactlyUpToLevelFour) {
    for (const auto& [level, locked] : {std::pair{4, true}, std::pair{5, false}}) {
        // Set before the house is entered, because the lock's state is checked as soon as the spa
        // is built.
        GameData::getInstance()->level = level;
        startAt(houseSpa);
        EXPECT_EQ(shelf("hair", "list_hair6_spa")->getChildren().front()->isVisible(), locked) << level;
    }
}

TEST_F(SpaTest, PouringShowsTheShampooSendsTheShelfOutAndAllowsRubbing) {
    enterSpa();
    down(centreOf(shelf("bottle", "bottle3_spa")));
    // Each bottle follows its shadow: the third bottle is child 5, shampoo kind 2.
    EXPECT_EQ(spa()->getShampooIndex(), 2);
    move(Vec2(700, 500));
    move(kOnFoam);
    EXPECT_EQ(spa()->getDropTargetNode(), nullptr);
    EXPECT_FALSE(spa()->canScrub());
    wait(2);
    up(kOnFoam);
    auto* shampoo = dynamic_cast<engine::Sprite*>(wash("xifashui"));
    EXPECT_TRUE(showsPicture(shampoo, "xifashui3_spa.png"));
    EXPECT_FLOAT_EQ(shampoo->getScaleX(), 1);
    // isVisible is the node's own flag: the bottle is shown again although the shelf around it is
    // hidden.
    EXPECT_TRUE(shelf("bottle", "bottle3_spa")->isVisible());
    EXPECT_FALSE(spa()->getPanel()->isVisible());
    EXPECT_TRUE(spa()->canScrub());
}

TEST_F(SpaTest, RubbingFinishesAfter128MovesAndNotBefore) {
    // A move adds 2 to the foam level. 127 moves give 254, so the foam stands at 254 and the
    // shampoo at 255 - 254 = 1; 128 give 256, past the full 255, and the step ends. The trace is
    // not cleared between the cases, which works because the first plays no finishing sound.
    for (const auto& [moves, done] : {std::pair{127, false}, std::pair{128, true}}) {
        enterSpa();
        pour();
        rub(moves);
        EXPECT_EQ(spa()->getFoamLevel(), 2 * moves);
        EXPECT_EQ(spa()->canScrub(), !done) << moves;
        EXPECT_EQ(wash("paomo_spa")->getOpacity(), done ? 255 : 254) << moves;
        EXPECT_EQ(wash("xifashui")->getOpacity(), done ? 0 : 1) << moves;
        EXPECT_EQ(played("wellfinish.mp3"), done ? 1u : 0u) << moves;
        wait(2.6);
        EXPECT_EQ(wash("pentou_spa")->isVisible(), done) << moves;
    }
}

TEST_F(SpaTest, TheShowerRinsesOnlyOverTheFoamAndAnInterruptedRinseKeepsItsProgress) {
    enterSpa();
    pour();
    rub(128);
    wait(2.6);
    // Off the foam: the loop plays, nothing rinses.
    dragTool("pentou_spa", showerFingerOver(kAwayFromFoam), 40, false);
    EXPECT_EQ(wash("paomo_spa")->getOpacity(), 255);
    EXPECT_EQ(waterAlpha(), 0);
    // Over it: each move rinses one step.
    wiggle(showerFingerOver(kOnFoam), 100);
    up(showerFingerOver(kOnFoam));
    // 100 moves over the foam: 255 - 100 = 155 for the foam, 0 + 100 for shuizhu_spa, and 100
    // steps of 0.004 = 0.4 for the slots. The 40 moves away from the foam left no mark.
    EXPECT_EQ(wash("paomo_spa")->getOpacity(), 155);
    EXPECT_EQ(wash("shuizhu_spa")->getOpacity(), 100);
    EXPECT_NEAR(waterAlpha(), 0.4f, 1e-3f);
    wait(0.5);
    EXPECT_TRUE(wash("pentou_spa")->isVisible());
    EXPECT_EQ(wash("paomo_spa")->getOpacity(), 155);
    // The rest of the rinse finishes it: the dryer comes in.
    dragTool("pentou_spa", showerFingerOver(kOnFoam), 155);
    EXPECT_EQ(wash("paomo_spa")->getOpacity(), 0);
    EXPECT_EQ(wash("shuizhu_spa")->getOpacity(), 255);
    // The slots were full after 250 steps of 0.004; the last five of the 255 leave them at 1.
    EXPECT_EQ(waterAlpha(), 1);
    EXPECT_FALSE(wash("pentou_spa")->isVisible());
    wait(2.6);
    EXPECT_TRUE(wash("chuifengji_spa")->isVisible());
}

TEST_F(SpaTest, TheDryerDriesWhereverItMovesAndBringsBackTheShelfWithStyles) {
    enterSpa();
    washAndRinse();
    // The point is far from the foam on purpose: drying asks for moves, not for a place. 254 of
    // the 255 steps leave an opacity of 1, and the single move below takes the last.
    dragTool("chuifengji_spa", kAwayFromFoam, 254, false);
    EXPECT_EQ(wash("shuizhu_spa")->getOpacity(), 1);
    // 250 steps of 0.004 already dried the slots; they stop at 0 rather than going below.
    EXPECT_EQ(waterAlpha(), 0);
    wiggle(kAwayFromFoam, 1);
    up(kAwayFromFoam);
    EXPECT_EQ(wash("shuizhu_spa")->getOpacity(), 0);
    EXPECT_EQ(waterAlpha(), 0);
    EXPECT_FALSE(wash("chuifengji_spa")->isVisible());
    wait(2.6);
    EXPECT_TRUE(spa()->getPanel()->isVisible());
    EXPECT_FALSE(spa()->getPanel()->getChildByName("bottle")->isVisible());
    EXPECT_TRUE(spa()->getPanel()->getChildByName("hair")->isVisible());
}

TEST_F(SpaTest, TappingALockedItemStartsNoDragAndFreesOneOrAllLocksByTheRewardCount) {
    struct Case {
        const char* group;
        const char* item;
        int rewardCount;
        size_t locksLeft;
        size_t flag;
    };
    // With a reward count of 1 the tap frees all five locks; with 3 it frees just the tapped one
    // and leaves four. The bottle sets flag 3 and the hairstyle flag 1.
    for (const Case& c : {Case{"bottle", "bottle3_spa", 1, 0, 3}, Case{"hair", "list_hair4_spa", 3, 4, 1}}) {
        // Fresh game data for each case, so that locks freed by the first do not count in the
        // second.
        GameData::refreshInstance();
        enterSpa();
        ADManager::cacheRewardDone(true, c.rewardCount);
        GameData* data = GameData::getInstance();
        ASSERT_EQ(data->rewardLockVector.size(), 5u) << c.item;
        spa()->getPanel()->getChildByName("bottle")->setVisible(std::string(c.group) == "bottle");
        spa()->getPanel()->getChildByName("hair")->setVisible(std::string(c.group) == "hair");
        engine::Node* item = shelf(c.group, c.item);
        const Vec2 at = centreOf(item);
        // Emptied here so that the list checked below holds just what the tap asked of the host.
        hostActivity.clear();
        down(at);
        wait(0.3);
        EXPECT_EQ(spa()->getDropTargetNode(), nullptr) << c.item;
        up(at);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getChildByName("RewardLock"), nullptr) << c.item;
        EXPECT_EQ(data->rewardLockVector.size(), c.locksLeft) << c.item;
        EXPECT_TRUE(data->gethuazhuangADVector()[c.flag]) << c.item;
        EXPECT_EQ(ADManager::rewardCount, c.rewardCount - 1);
        EXPECT_EQ(hostActivity.calls(), std::vector<std::string>{"showCBRewardJNI"});
        // The tap that frees a style does not put it on as well; the index stays at -1.
        EXPECT_EQ(GameData::getInstance()->getHairIndex(), -1) << c.item;
    }
    // The hair's flag also frees it in the list of hairstyles.
    EXPECT_TRUE(GameData::getInstance()->listFlagVectors[3][3]);
}

TEST_F(SpaTest, ABubblePopsByItself7Point8SecondsAfterItIsMadeAndATapPopsOnlyOne) {
    enterSpa();
    engine::Node* root = spa()->getReaderUINode();
    spa()->paopaoEffectFunc(Vec2(300, 300));
    // 467 frames are 7.78 s; the two more below make 469, or 7.82 s, so 7.8 s lies between the
    // checks.
    frames(7 * 60 + 47);
    EXPECT_EQ(spa()->bubbleCount(), 1u);
    EXPECT_NE(root->getChildByName("paopao_yushi"), nullptr);
    frames(2);
    EXPECT_EQ(spa()->bubbleCount(), 0u);
    EXPECT_EQ(root->getChildByName("paopao_yushi"), nullptr);

    spa()->paopaoEffectFunc(Vec2(300, 300));
    spa()->paopaoEffectFunc(Vec2(300, 300));
    frames(1);
    const Vec2 at = centreOf(root->getChildByName("paopao_yushi"));
    down(at);
    up(at);
    EXPECT_EQ(spa()->bubbleCount(), 1u);
    // One play in the whole test: the bubble that went by itself and the one tapped do not both
    // make the sound.
    EXPECT_EQ(played("spapaopao.mp3"), 1u);
}

TEST_F(SpaTest, TheLevelLockedStyleOpensTheLevelPopupAndDressesNothing) {
    enterSpa();
    spa()->getPanel()->getChildByName("bottle")->setVisible(false);
    spa()->getPanel()->getChildByName("hair")->setVisible(true);
    tap(centreOf(shelf("hair", "list_hair6_spa")));
    UI_alert* alert = nullptr;
    for (engine::Node* child : spa()->getChildren()) {
        alert = alert ? alert : dynamic_cast<UI_alert*>(child);
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getType(), UI_alert::kMessage);
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), -1);
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible());
}

TEST_F(SpaTest, TheChosenStyleDressesTheHairAndReachesTheDressUp) {
    enterSpa();
    washAndRinse();
    dragTool("chuifengji_spa", kAwayFromFoam, 260);
    wait(2.6);
    tap(centreOf(shelf("hair", "list_hair3_spa")));
    // The hair index is not the number in the list: the third style has index 4, and its
    // attachments carry pifu4 in their names.
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), 4);
    for (const char* slot : {"chushihair_spa", "_chushihair_spa"}) {
        engine::Attachment* shown = spa()->getPrincess()->findSlot(slot)->getAttachment();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown->getName().find("pifu4"), std::string::npos) << slot;
    }
    wait(1);
    // The style's touch pops the next button in but does not press it.
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());
    EXPECT_EQ(host()->_houseIndex, houseSpa);
    tap(centreOf(MenuLayer::_backMenuSprite));
    wait(0.6);
    EXPECT_FALSE(spa()->getPanel()->isVisible());
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseDressUp);
    EXPECT_EQ(GameData::getInstance()->getHairIndex(), 4);
}

TEST_F(SpaTest, ALayoutWithoutItsWashNodesLeavesTheStepsOutInsteadOfCrashing) {
    enterSpa();
    for (const char* name : {"paomo_spa", "xifashui", "shuizhu_spa", "pentou_spa", "chuifengji_spa"}) {
        wash(name)->removeFromParent();
    }
    // The bottle is dragged to where the foam was. Without the nodes rubbing is not unlocked, and
    // the bottle has to be visible again at the end.
    down(centreOf(shelf("bottle", "bottle1_spa")));
    wiggle(kOnFoam, 20);
    up(kOnFoam);
    wait(1);
    rub(20);
    EXPECT_EQ(spa()->getFoamLevel(), 0);
    EXPECT_FALSE(spa()->canScrub());
    EXPECT_TRUE(shelf("bottle", "bottle1_spa")->isVisible());
}

}  // namespace
