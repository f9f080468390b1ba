// GameOther's guides and effects: the result panel, frame animations, the press effect, stars, slides.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/MenuLayer.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"

namespace {

// Runs the effects inside the real app with a house open, because they reach for shared parts such
// as the menu and the music. Time only moves through wait, so each check sits at a known moment of
// an animation.
class GameOtherEffectsTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAt(houseCorsetDecor);
        wait(2);
        // Drops what building the house logged, so that the tests count only lines caused by the
        // effect they call.
        trace.clear();
    }
    // Finds the panel by its type, since the tests have no name or tag for it. Only direct
    // children are searched, the first SpineNode wins, and nullptr means there is none.
    SpineNode* resultPanel(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* skeleton = dynamic_cast<SpineNode*>(child))
                return skeleton;
        }
        return nullptr;
    }
};

TEST_F(GameOtherEffectsTest, ResultPanelByRating) {
    // Rating 0 is the best: animation number and experience are both 3 minus the rating, so 0
    // gives 3 and 2 gives 1. A rating beyond 2 is treated like 2, as the case of 5 shows.
    const struct {
        int result;
        const char* opening;
        const char* idle;
        int experience;
    } cases[] = {{0, "kaishidonghua3", "daiji3", 3},
                 {1, "kaishidonghua2", "daiji2", 2},
                 {2, "kaishidonghua1", "daiji1", 1},
                 {5, "kaishidonghua1", "daiji1", 1}};
    for (const auto& c : cases) {
        // A parent of its own for each case keeps an earlier panel or backdrop from being found by
        // mistake.
        engine::Node* parent = engine::Node::create();
        host()->addChild(parent);
        GameOther::show_result(parent, c.result);
        // The experience is set, not added up: the second case expects 2, not 3 + 2.
        EXPECT_EQ(GameData::getInstance()->expAdd, c.experience) << c.result;
        SpineNode* panel = resultPanel(parent);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPosition(), engine::Vec2(512, 384));
        engine::TrackEntry* opening = panel->getCurrent(0);
        ASSERT_NE(opening, nullptr) << c.result;
        EXPECT_EQ(opening->getAnimationName(), c.opening) << c.result;
        EXPECT_FALSE(opening->isLoop());
        // The idle animation is queued behind the opening on the same track, so it takes over
        // without a further call. Only the idle one loops.
        ASSERT_NE(opening->getNext(), nullptr) << c.result;
        EXPECT_EQ(opening->getNext()->getAnimationName(), c.idle) << c.result;
        EXPECT_TRUE(opening->getNext()->isLoop());
        EXPECT_NE(parent->getChildByName("noclick"), nullptr) << "the backdrop";
        parent->removeFromParent();
    }
}

TEST_F(GameOtherEffectsTest, ResultPanelHalvesTheMusicForFourSecondsAndShowsOkAfterThree) {
    engine::Node* parent = engine::Node::create();
    host()->addChild(parent);
    GameOther::show_result(parent, 0);
    EXPECT_TRUE(trace.contains("music volume 0.35"));
    engine::Node* ok = parent->getChildByTag(2000);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getPosition(), engine::Vec2(536.5f, 291));
    // The two waits end at 2.9 and 4.1 seconds, just before the button appears at three and just
    // after the volume returns at four. Until then the button exists, but at scale 0.
    wait(2.9);
    EXPECT_FLOAT_EQ(ok->getScaleX(), 0);
    EXPECT_FALSE(trace.contains("music volume 0.70"));
    wait(1.2);
    EXPECT_FLOAT_EQ(ok->getScaleX(), 1);
    EXPECT_TRUE(trace.contains("music volume 0.70"));
    EXPECT_FALSE(MenuLayer::XMenuSprite->isVisible()) << "the menu slid away";
}

TEST_F(GameOtherEffectsTest, PressEffectOnlyOnAStillNode) {
    engine::Node* button = engine::Node::create();
    button->setScale(2, -1.5f);  // mirrored upside down: it must stay so
    host()->addChild(button);
    GameOther::anniuEffect1(button);
    // The sound is played only when a press is accepted, so the number of effect lines tells
    // whether a call did anything.
    EXPECT_EQ(trace.texts("effect").size(), 1u);
    GameOther::anniuEffect1(button);
    EXPECT_EQ(trace.texts("effect").size(), 1u) << "already animating: no sound";
    // Near the deepest point of the press the node is at 0.9 of its own scale: 2 becomes 1.8 and
    // -1.5 becomes -1.35. Working from the node's own scale is what keeps the mirroring.
    wait(0.13);
    EXPECT_NEAR(button->getScaleX(), 1.8, 0.02);
    EXPECT_NEAR(button->getScaleY(), -1.35, 0.02);
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getScaleY(), -1.5f);
}

TEST_F(GameOtherEffectsTest, StarsTwinkleUntilClearedAndFadeAway) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(200, 100));
    host()->addChild(holder);
    GameOther::starEffect(holder, 1);
    // starVector is shared by all callers, so its size is exact only if nothing was left in it by
    // an earlier effect.
    ASSERT_EQ(GameOther::starVector.size(), 30u);
    for (engine::Sprite* star : GameOther::starVector) {
        EXPECT_EQ(star->getParent(), holder);
        EXPECT_GE(star->getPositionX(), 0);
        EXPECT_LE(star->getPositionX(), 200);
        // Stars are born fully transparent and fade in, so none pops up at full strength.
        EXPECT_EQ(star->getOpacity(), 0);
    }
    wait(2);
    EXPECT_EQ(holder->getChildrenCount(), 30u);
    GameOther::clearEffect();
    // The list is emptied at once, while the stars themselves stay in the holder until their fade
    // is over.
    EXPECT_TRUE(GameOther::starVector.empty());
    wait(0.6);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

// The places come from the seeded source in one order (y, x, rotation), whichever compiler built it.
TEST_F(GameOtherEffectsTest, StarsDrawTheirPlacesInOneOrder) {
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(200, 100));
    host()->addChild(holder);
    // Seeded right before the call, as any other draw in between would shift the whole sequence.
    engine::Random::getInstance().seed(7);
    GameOther::starEffect(holder, 1);
    ASSERT_EQ(GameOther::starVector.size(), 30u);
    engine::Random::getInstance().seed(7);
    for (engine::Sprite* star : GameOther::starVector) {
        // Each draw has its own statement because C++ leaves the order in which function arguments
        // are evaluated open. The three draws of one star come before those of the next.
        const float y = static_cast<float>(engine::randomReal(0, 100));
        const float x = static_cast<float>(engine::randomReal(0, 200));
        const float rotation = static_cast<float>(engine::randomInt(0, 359));
        EXPECT_EQ(star->getPosition(), engine::Vec2(x, y));
        EXPECT_EQ(star->getRotation(), rotation);
    }
    // Leaves the shared list empty for whatever runs next.
    GameOther::clearEffect();
}

TEST_F(GameOtherEffectsTest, SlideInFromTheLeftAndOutToTheRight) {
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(100, 50));
    panel->setPosition(300, 200);
    panel->setVisible(false);
    host()->addChild(panel);
    GameOther::nodeEaseMoveInOrOut(panel, true, true, 0.5f, 0);
    // The panel jumps to its start at once: half its width of 100 beyond the left edge, so x =
    // -50.
    EXPECT_FLOAT_EQ(panel->getPositionX(), -50);
    // At 0.4 seconds the given 0.5 have not passed and the panel is still hidden; at 1.1 it has
    // arrived.
    wait(0.4);
    EXPECT_FALSE(panel->isVisible());
    wait(0.7);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 200));
    GameOther::nodeEaseMoveInOrOut(panel, false, false, 0, 0);
    wait(0.45);
    EXPECT_GT(panel->getPositionX(), 300);
    wait(0.15);
    EXPECT_FALSE(panel->isVisible());
    // After leaving, the hidden panel is put back at its own place, so a later slide in finds the
    // right target.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(300, 200));
}

TEST_F(GameOtherEffectsTest, TapHandPressesEveryHalfSecondAndIsRemovedWithItsRipple) {
    engine::Node* parent = engine::Node::create();
    host()->addChild(parent);
    engine::Node* target = engine::Node::create();
    target->setPosition(400, 300);
    host()->addChild(target);
    // Two hand pictures share a name and take turns being visible: tag 1003 is the open hand, 1004
    // the pressed one. Each press adds a ripple with tag 1005.
    GameOther::clickHandFunc(parent, target, 0, 0, false);
    engine::Node* open = parent->getChildByTag(1003);
    engine::Node* pressed = parent->getChildByTag(1004);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(open->getName(), "handClick_1");
    EXPECT_EQ(pressed->getName(), "handClick_1");
    EXPECT_EQ(open->getPosition(), engine::Vec2(400, 300));
    EXPECT_EQ(open->getLocalZOrder(), 101);
    EXPECT_FALSE(pressed->isVisible());
    wait(0.55);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(open->isVisible());
    ASSERT_NE(parent->getChildByTag(1005), nullptr);
    // The ripple sits at a fixed offset from the hand: (400 - 88, 300 + 30).
    EXPECT_EQ(parent->getChildByTag(1005)->getPosition(), engine::Vec2(312, 330));
    wait(0.5);
    EXPECT_TRUE(open->isVisible());
    GameOther::removeClickHandFunc(parent);
    EXPECT_EQ(parent->getChildByTag(1003), nullptr);
    EXPECT_EQ(parent->getChildByTag(1004), nullptr);
    EXPECT_EQ(parent->getChildByTag(1005), nullptr);
    // Removing again, with no hand left, must be harmless.
    GameOther::removeClickHandFunc(parent);
}

TEST_F(GameOtherEffectsTest, TapHandRipplesDoNotPileUp) {
    engine::Node* parent = engine::Node::create();
    host()->addChild(parent);
    engine::Node* target = engine::Node::create();
    host()->addChild(target);
    GameOther::clickHandFunc(parent, target, 0, 0, false);
    wait(10);
    int ripples = 0;
    for (engine::Node* child : parent->getChildren()) {
        ripples += child->getTag() == 1005 ? 1 : 0;
    }
    // At the moment of counting a ripple may be under way or just gone, so both one and none are
    // right.
    EXPECT_LE(ripples, 1) << "ten presses, the spent ripples are gone";
    GameOther::removeClickHandFunc(parent);
    EXPECT_EQ(parent->getChildByTag(1005), nullptr);
}

TEST_F(GameOtherEffectsTest, LoopingSkeletonStartsItsAnimation) {
    SpineNode* looping = GameOther::create_skeleton(host(), "loading_1", "daiji", engine::Vec2(10, 20), true);
    ASSERT_NE(looping->getCurrent(0), nullptr);
    EXPECT_EQ(looping->getCurrent(0)->getAnimationName(), "daiji");
    // The repeat does not come from the track's loop flag: the entry plays once and is started
    // anew when it completes.
    EXPECT_FALSE(looping->getCurrent(0)->isLoop());
    EXPECT_EQ(looping->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(looping->getParent(), host());
    // Each completion starts it again.
    wait(2.5);
    ASSERT_NE(looping->getCurrent(0), nullptr);
    EXPECT_EQ(looping->getCurrent(0)->getAnimationName(), "daiji");
    // Had the animation run on without a restart, its time would be near 2.5 seconds by now.
    EXPECT_LT(looping->getCurrent(0)->getTrackTime(), 1.0);
    SpineNode* still = GameOther::create_skeleton(host(), "nvwumianban", "daiji1", engine::Vec2(), false);
    // With false the skeleton stands still, even though an animation name was passed.
    EXPECT_EQ(still->getCurrent(0), nullptr);
}

TEST_F(GameOtherEffectsTest, GreyTurnsWhiteOverOneSecondWithTheChildren) {
    engine::Sprite* item = engine::Sprite::create();
    engine::Sprite* child = engine::Sprite::create();
    item->addChild(child);
    host()->addChild(item);
    GameOther::changeGRAYNodeToWhite(item);
    // The grey is applied at once, to the children as well; only the way back to white takes time.
    EXPECT_TRUE(GameOther::isGray(item));
    EXPECT_TRUE(GameOther::isGray(child));
    wait(1.05);
    EXPECT_EQ(item->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(child->getColor(), engine::Color3B::WHITE);
    GameOther::setGray(child);
    EXPECT_TRUE(GameOther::isGray(child));
}

TEST_F(GameOtherEffectsTest, CloneCopiesTheSpriteAndTwoLevelsOfChildren) {
    engine::Sprite* source = engine::Sprite::create();
    source->setName("dress");
    source->setRotation(15);
    source->setScale(2, 3);
    source->setOpacity(120);
    engine::Sprite* bar = engine::Sprite::create();
    // This name is special to the copy: a sprite called so comes back as a LoadingBar instead of a
    // sprite.
    bar->setName("nengliangtiao");
    bar->setPosition(5, 6);
    source->addChild(bar);
    engine::Sprite* bow = engine::Sprite::create();
    bow->setName("bow");
    // The tag lets the copy be found by it below, which also proves that tags are copied. Being
    // hidden has to carry over too.
    bow->setTag(9);
    bow->setVisible(false);
    source->addChild(bow);
    engine::Sprite* dot = engine::Sprite::create();
    dot->setName("dot");
    bow->addChild(dot);
    engine::Sprite* copy = GameOther::cloneSprite(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "dress");
    EXPECT_FLOAT_EQ(copy->getRotation(), 15);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 3);
    EXPECT_EQ(copy->getOpacity(), 120);
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    EXPECT_STREQ(copy->getChildByName("nengliangtiao")->getKindName(), "LoadingBar");
    engine::Node* bowCopy = copy->getChildByTag(9);
    ASSERT_NE(bowCopy, nullptr);
    EXPECT_FALSE(bowCopy->isVisible());
    EXPECT_NE(bowCopy->getChildByName("dot"), nullptr);
}

TEST_F(GameOtherEffectsTest, ASpritesPictureComesBackAsAnImageOfItsSize) {
    engine::Sprite* button = engine::Sprite::create("anniu3.png");
    engine::Image* image = GameOther::createImageFromSprite(button);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), static_cast<int>(button->getContentSize().width));
    EXPECT_EQ(image->getHeight(), static_cast<int>(button->getContentSize().height));
    // A null sprite is accepted and gives no image.
    EXPECT_EQ(GameOther::createImageFromSprite(nullptr), nullptr);
}

}  // namespace
