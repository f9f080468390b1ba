// The activity touch pipeline: press and pull pick-ups, taps and hops, reward locks, neighbours and shadows.
#include <gtest/gtest.h>

#include "mediators/ButtonMediator.h"
#include "tests/mediators/ActivityFixture.h"

namespace {

using testsupport::ActivityFixture;
using V = engine::Vec2;

// Sends touches through the whole pipeline and checks what came of them: a pick-up, a hop or
// nothing, seen in the drop target, the running actions and the recorded hook calls. Later tests
// call the search helpers directly. Tests that loop over cases let go, wait and remove the item
// each time, so that no icon or click target is left to disturb the next case.
class ButtonMediatorTest : public ActivityFixture {
protected:
    // Both are needed: the target names the item being dragged and the icon is the picture that
    // follows the finger.
    bool pickedUp(engine::Node* item) const { return activity->getDropTargetNode() == item && activity->getDropIcon(); }
};

TEST_F(ButtonMediatorTest, AStillPressOf02SecondsPicksTheItemUp) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    down(V(200, 200));
    // 9 frames are still short of the 0.2 seconds; the 3 frames of the next wait bring the press
    // to 12 frames, which is enough.
    wait(0.15);
    EXPECT_FALSE(pickedUp(cup));
    wait(0.05);
    EXPECT_TRUE(pickedUp(cup));
    EXPECT_FALSE(cup->isVisible());
    EXPECT_TRUE(called("dropBegin cup"));
}

TEST_F(ButtonMediatorTest, MovingFiveUnitsBeforeThePressTimerCancelsThePickUp) {
    // The limit holds for each axis, not for the distance: (204, 196) is about 5.7 away but just 4
    // on either axis and still picks up, while 5 on one axis alone cancels.
    const struct {
        V to;
        bool picked;
    } cases[] = {{V(204, 196), true}, {V(205, 200), false}, {V(200, 195), false}};
    for (const auto& c : cases) {
        engine::Sprite* cup = addItem("cup", V(200, 200));
        down(V(200, 200));
        move(c.to);
        wait(0.3);
        EXPECT_EQ(pickedUp(cup), c.picked) << c.to.x << "," << c.to.y;
        up(c.to);
        // Gives a picked-up item time to fly home before it is removed.
        wait(1);
        cup->removeFromParent();
    }
}

TEST_F(ButtonMediatorTest, AnUpwardPullPicksUpAndASidewaysDragDoesNot) {
    // From (200, 200) a pull must rise by more than 50 and stray sideways by less than 50: 49
    // across and 51 up works, while 50 across or exactly 50 up doesn't. The name can change the
    // rule: chuangketieon1 is picked up by a sideways move of 60, and pingzi isn't even by 100
    // straight up.
    const struct {
        const char* name;
        V to;
        bool picked;
    } cases[] = {
        {"cup", V(249, 251), true},
        {"cup", V(151, 300), true},
        {"cup", V(250, 260), false},
        {"cup", V(200, 250), false},
        {"cup", V(260, 200), false},
        {"cup", V(200, 100), false},
        {"chuangketieon1", V(260, 200), true},
        {"pingzi", V(200, 300), false},
    };
    for (const auto& c : cases) {
        engine::Sprite* item = addItem(c.name, V(200, 200));
        down(V(200, 200));
        move(c.to);
        // Checked right after the move, two frames into the touch, so the 0.2 second press can't
        // be what picked the item up.
        EXPECT_EQ(pickedUp(item), c.picked) << c.name << " to " << c.to.x << "," << c.to.y;
        up(c.to);
        wait(1);
        item->removeFromParent();
    }
}

TEST_F(ButtonMediatorTest, TheActivityCanRefuseAPullPickUp) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    activity->allowPull = false;
    down(V(200, 200));
    // A rise of 100 would be enough for a pull, so the refusal must come from onVirtualDrop.
    move(V(200, 300));
    EXPECT_FALSE(pickedUp(cup));
}

TEST_F(ButtonMediatorTest, ATapHopsOnceAndASecondTapDuringTheHopIsRefused) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    // An item's shadow is its sibling with the same name after an underscore, which is how the hop
    // finds it.
    engine::Sprite* shadow = addItem("_cup", V(200, 120));
    tap(V(205, 190));
    EXPECT_EQ(count("tap cup"), 1);
    EXPECT_EQ(count("jump cup"), 1);
    ASSERT_NE(cup->getActionByTag(ButtonMediator::kTagJump), nullptr);
    ASSERT_FALSE(trace.texts("effect").empty());
    EXPECT_EQ(trace.texts("effect").back().rfind("play jump.mp3 ", 0), 0u);
    // In the middle of the hop: the item is above its place and the shadow has faded out. The
    // running hop makes the next tap count for nothing.
    wait(0.2);
    EXPECT_EQ(shadow->getOpacity(), 0);
    EXPECT_GT(cup->getPositionY(), 200);
    tap(V(200, 200));
    EXPECT_EQ(count("tap cup"), 1);
    // By now the hop has ended. The item must be back at exactly 200, or repeated hops would make
    // it drift, and the click target must be free, or no further tap would be taken.
    wait(0.4);
    EXPECT_EQ(cup->getActionByTag(ButtonMediator::kTagJump), nullptr);
    EXPECT_FLOAT_EQ(cup->getPositionY(), 200);
    EXPECT_EQ(activity->getClickTargetNode(), nullptr);
    // The shadow is checked a little later than the item, since it fades back in after the
    // landing.
    wait(0.1);
    EXPECT_EQ(shadow->getOpacity(), 255);
    tap(V(200, 200));
    EXPECT_EQ(count("jump cup"), 2);
}

TEST_F(ButtonMediatorTest, ATouchEndingTwentyAwayIsNeitherATapNorADrop) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    down(V(200, 200));
    move(V(220, 200));
    // The finger is still on the item, which reaches to 230, so it is the distance of 20 from the
    // press that rules out the tap.
    up(V(220, 200));
    EXPECT_FALSE(called("tap cup"));
    EXPECT_EQ(cup->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(activity->getClickTargetNode(), nullptr);
}

TEST_F(ButtonMediatorTest, ARewardLockedItemHopsAndReportsButNeverDrags) {
    engine::Sprite* locked = addItem("crown", V(200, 200));
    // A child with the name RewardLock is what marks an item as locked; its picture plays no part
    // in this test.
    locked->addChild(engine::Sprite::create("getfree.png"), 0, "RewardLock");
    down(V(200, 200));
    wait(0.4);
    EXPECT_FALSE(pickedUp(locked));
    // Both ways of picking up are tried in one touch: a press twice as long as needed, then a pull
    // of 100 upwards. As the touch ends far from where it began, it is no tap either, so a fresh
    // tap follows.
    move(V(200, 300));
    EXPECT_FALSE(pickedUp(locked));
    up(V(200, 300));
    tap(V(200, 200));
    EXPECT_TRUE(called("tap crown"));
    EXPECT_TRUE(called("jump crown"));
    EXPECT_FALSE(called("dropBegin crown"));
}

TEST_F(ButtonMediatorTest, TheTopmostItemOfAPanelIsHitAndNoclickNeverIs) {
    addItem("under", V(200, 200));
    addItem("over", V(210, 200));
    // All three items cover (205, 200). This one was added last and lies on top, so the touch has
    // to pass through it to reach "over".
    addItem("noclick", V(205, 200));
    tap(V(205, 200));
    EXPECT_TRUE(called("tap over"));
    EXPECT_FALSE(called("tap under"));
}

TEST_F(ButtonMediatorTest, ATouchOnNothingIsNotClaimed) {
    addItem("cup", V(200, 200));
    engine::RefPtr<engine::Touch> finger = fingerAt(V(600, 600));
    EXPECT_FALSE(activity->onTouchBegan(finger.get(), nullptr));
    // The same touch moved onto the item is claimed, so the refusal before it came from the
    // position alone.
    finger->setTouchInfo(0, V(200, 200));
    EXPECT_TRUE(activity->onTouchBegan(finger.get(), nullptr));
}

TEST_F(ButtonMediatorTest, AShadowIsNeverPickedUpButAnEyebrowsShadowHopsItsRightNeighbour) {
    engine::Sprite* shadow = addItem("_cup", V(200, 200));
    engine::Sprite* brows = addItem("_eyebrows1", V(400, 200));
    engine::Sprite* right = addItem("pencil", V(500, 200));
    down(V(200, 200));
    wait(0.3);
    EXPECT_FALSE(pickedUp(shadow));
    up(V(200, 200));
    // The shadow neither hops nor can be dragged.
    EXPECT_EQ(shadow->getNumberOfRunningActions(), 0u);
    down(V(400, 200));
    // The neighbour hops as soon as the finger goes down, while the click target stays the touched
    // shadow. It is freed once the hop is over, which the 0.7 second wait covers.
    EXPECT_TRUE(called("jump pencil"));
    EXPECT_EQ(activity->getClickTargetNode(), brows);
    ASSERT_NE(right->getActionByTag(ButtonMediator::kTagJump), nullptr);
    up(V(400, 200));
    wait(0.7);
    EXPECT_EQ(activity->getClickTargetNode(), nullptr);
}

TEST_F(ButtonMediatorTest, AnEyebrowsShadowWithNothingToItsRightLeavesTheNextTouchFree) {
    // The cup lies to the left, so nothing can hop. No end of a hop will then free the click
    // target; lifting the finger has to, or the tap below would be refused.
    addItem("_eyebrows1", V(400, 200));
    addItem("cup", V(200, 200));
    down(V(400, 200));
    up(V(400, 200));
    EXPECT_EQ(activity->getClickTargetNode(), nullptr);
    tap(V(200, 200));
    EXPECT_TRUE(called("jump cup"));
}

TEST_F(ButtonMediatorTest, APencilBoxPicksUpThePencilBesideIt) {
    addItem("eyebrowpencilbox", V(200, 200));
    engine::Sprite* pencil = addItem("eyebrowpencil", V(260, 200));
    addItem("comb", V(400, 200));
    // At x 190 the finger is on the box, which covers 170 to 230, and clear of the pencil, which
    // starts at 230. The drag still goes to the pencil.
    down(V(190, 200));
    wait(0.25);
    EXPECT_TRUE(pickedUp(pencil));
}

TEST_F(ButtonMediatorTest, AnItemNamedShuizuanStaysWhereItIsLetGo) {
    engine::Sprite* gem = addItem("shuizuan_name3", V(200, 200));
    down(V(200, 200));
    // This pull picks the item up; the second move carries it to where it is dropped.
    move(V(200, 300));
    move(V(420, 330));
    up(V(420, 330));
    // The drop is settled within the touch itself: no flight home and no dropEnd call, just the
    // item shown again at the finger's last position.
    EXPECT_EQ(activity->getDropTargetNode(), nullptr);
    EXPECT_EQ(activity->getDropIcon(), nullptr);
    EXPECT_TRUE(gem->isVisible());
    EXPECT_FLOAT_EQ(gem->getPositionX(), 420);
    EXPECT_FLOAT_EQ(gem->getPositionY(), 330);
    EXPECT_FALSE(called("dropEnd shuizuan_name3"));
}

TEST_F(ButtonMediatorTest, FindNearlyNodeSkipsShadowsAndTheSameX) {
    // The shadow is just about 51 away but its underscore rules it out, and "same" shares the x of
    // 200. That leaves left and right, each 50 away.
    engine::Sprite* box = addItem("box", V(200, 200));
    addItem("_box", V(210, 150));
    addItem("same", V(200, 400));
    engine::Sprite* left = addItem("left", V(150, 200));
    addItem("right", V(250, 200));
    EXPECT_EQ(activity->findNearlyNode(box), left);  // the tie goes to the earlier child
    // The new panel holds no other item, and those of other panels don't count.
    EXPECT_EQ(activity->findNearlyNode(addItem("alone", V(0, 0), addPanel())), nullptr);
}

// From x 200, "left" is on the wrong side and the underscore rules out the nearest one at 210. At
// 300 the earlier child is chosen over "tie". Seen from there, "tie" has the same x and so isn't
// to the right, which leaves "far".
TEST_F(ButtonMediatorTest, DecodeClickToJumpFindsTheNearestItemToTheRight) {
    engine::Sprite* from = addItem("from", V(200, 200));
    addItem("left", V(190, 200));
    addItem("_shadow", V(210, 200));
    engine::Sprite* near = addItem("near", V(300, 200));
    addItem("tie", V(300, 400));
    addItem("far", V(500, 200));
    activity->setClickTargetNode(from);
    EXPECT_EQ(activity->decodeClickToJump(), near);
    activity->setClickTargetNode(near);
    EXPECT_EQ(activity->decodeClickToJump()->getName(), "far");
    activity->setClickTargetNode(nullptr);
    EXPECT_EQ(activity->decodeClickToJump(), nullptr);
}

// The exact name wins at any distance, here about 860. Other underscored names count up to and
// including 150, so y 350 is found and 351 isn't. An item without the underscore is no shadow,
// even 10 away.
TEST_F(ButtonMediatorTest, FindYingziNodePrefersTheNamedShadowThenTheNearestWithin150) {
    const struct {
        const char* shadowName;
        V shadowAt;
        bool found;
    } cases[] = {
        {"_cup", V(900, 700), true},
        {"_other", V(200, 350), true},
        {"_other", V(200, 351), false},
        {"plain", V(200, 210), false},
    };
    for (const auto& c : cases) {
        // A panel for each case keeps the shadows of earlier cases out of the search.
        engine::Node* panel = addPanel();
        engine::Sprite* cup = addItem("cup", V(200, 200), panel);
        engine::Sprite* shadow = addItem(c.shadowName, c.shadowAt, panel);
        EXPECT_EQ(activity->findYingziNode(cup), c.found ? shadow : nullptr) << c.shadowName << " " << c.shadowAt.y;
    }
}

TEST_F(ButtonMediatorTest, TheInstanceIsTheActivityOnStage) {
    EXPECT_EQ(ButtonMediator::instance, activity);
    activity->removeFromParent();
    // Leaving the stage clears the pointer, so code that uses it has to allow for null.
    EXPECT_EQ(ButtonMediator::instance, nullptr);
}

}  // namespace
