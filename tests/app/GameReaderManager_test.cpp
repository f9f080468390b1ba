// Layout scaling rules and alignments against the window, by their written numbers and names.
#include <gtest/gtest.h>

#include "app/GameReaderManager.h"
#include "engine/layout/DesignSize.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

namespace {

class GameReaderManagerTest : public testsupport::EngineFixture {
protected:
    // A layout root as the reader gives it: design size, anchor at the bottom-left.
    engine::Node* designRoot() {
        engine::Node* root = engine::Node::create();
        root->setContentSize(engine::kDesignSize);
        // A position no alignment would produce, so a root still at (7, 9) shows that it was left
        // alone.
        root->setPosition(7, 9);
        return root;
    }
};

// The design size is 1024 x 768, so 1920 x 1080 gives 1.875 across and 1.40625 down. Rule 0 takes
// the smaller and 1 the larger, 2 gives the width's factor and 3 the height's, and 4 scales each
// axis by its own. Numbers outside these, such as 5 and -1, leave the scale at 1.
TEST_F(GameReaderManagerTest, ScaleRules) {
    const struct {
        float w, h;
        int rule;
        float sx, sy;
    } cases[] = {
        {2048, 1536, 0, 2, 2},
        {2048, 1536, 1, 2, 2},
        {1920, 1080, 0, 1.40625f, 1.40625f},
        {1920, 1080, 1, 1.875f, 1.875f},
        {1920, 1080, 2, 1.875f, 1.875f},
        {1920, 1080, 3, 1.40625f, 1.40625f},
        {1920, 1080, 4, 1.875f, 1.40625f},
        {1920, 1080, 5, 1, 1},
        {1920, 1080, -1, 1, 1},
    };
    for (const auto& c : cases) {
        director->setWinSize(engine::Size(c.w, c.h));
        engine::Node* root = designRoot();
        GameReaderManager::applyScaleRule(root, scaleRuleNumbered(c.rule));
        EXPECT_FLOAT_EQ(root->getScaleX(), c.sx) << c.w << "x" << c.h << " rule " << c.rule;
        EXPECT_FLOAT_EQ(root->getScaleY(), c.sy) << c.w << "x" << c.h << " rule " << c.rule;
    }
}

// Positions follow from the scaled size. Under rule 0 the root is 1440 wide, so right alignment
// starts at 1920 - 1440 = 480. Under rule 2 it is 1440 high: "bottom" puts its centre at 720,
// which rests its lower edge on 0, and "left_center" gives (1080 - 1440) / 2 = -180. "top" moves
// nothing.
TEST_F(GameReaderManagerTest, AlignmentsOnA1920x1080Window) {
    director->setWinSize(engine::Size(1920, 1080));
    const struct {
        const char* alignment;
        int rule;
        engine::Vec2 anchor;
        engine::Vec2 position;
    } cases[] = {
        {"center", 0, {0.5f, 0.5f}, {960, 540}},
        {"bottom", 3, {0.5f, 0.5f}, {960, 540}},
        {"bottom", 0, {0.5f, 0.5f}, {960, 540}},
        {"bottom", 2, {0.5f, 0.5f}, {960, 720}},
        {"bottom_left", 0, {0, 0}, {0, 0}},
        {"bottom_right", 0, {0, 0}, {480, 0}},
        {"right_center", 0, {0, 0}, {480, 0}},
        {"left_center", 2, {0, 0}, {0, -180}},
        {"top", 0, {0, 0}, {7, 9}},
    };
    for (const auto& c : cases) {
        engine::Node* root = designRoot();
        // The scale must come first, because the alignment works from the scaled size.
        GameReaderManager::applyScaleRule(root, scaleRuleNumbered(c.rule));
        GameReaderManager::applyAlignment(root, layoutAlignNamed(c.alignment));
        EXPECT_EQ(root->getAnchorPoint(), c.anchor) << c.alignment << " rule " << c.rule;
        EXPECT_FLOAT_EQ(root->getPositionX(), c.position.x) << c.alignment << " rule " << c.rule;
        EXPECT_FLOAT_EQ(root->getPositionY(), c.position.y) << c.alignment << " rule " << c.rule;
    }
}

// The string "right_center" and the number 2 must mean the same as the typed values. At this width
// the root fills the window exactly, so x is 1920 - 1.875 * 1024 = 0 and y is -180.
TEST_F(GameReaderManagerTest, TheWrittenFormLoadsLikeTheTypedOne) {
    director->setWinSize(engine::Size(1920, 1080));
    engine::Node* written = GameReaderManager::getNodeReaderFile("missing.csb", "right_center", 2);
    engine::Node* typed =
        GameReaderManager::getNodeReaderFile("missing.csb", LayoutAlign::rightCenter, ScaleRule::widthScale);
    EXPECT_FLOAT_EQ(written->getScaleX(), 1.875f);
    EXPECT_EQ(written->getScale(), typed->getScale());
    EXPECT_EQ(written->getPosition(), typed->getPosition());
    EXPECT_EQ(written->getPosition(), engine::Vec2(0, (1080 - 1.875f * 768) * 0.5f));
}

// A lookup does not descend: bottle is found from page but not from root. Asking for a sprite also
// checks the type, so the plain node page gives null, as does a null parent.
TEST_F(GameReaderManagerTest, ChildLookupIsOneLevelAndSpriteOnly) {
    engine::Node* root = engine::Node::create();
    engine::Node* page = engine::Node::create();
    page->setName("page");
    root->addChild(page);
    engine::Sprite* bottle = engine::Sprite::create();
    bottle->setName("bottle");
    page->addChild(bottle);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root, "page"), page);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(root, "bottle"), nullptr);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(page, "bottle"), bottle);
    EXPECT_EQ(GameReaderManager::getSpriteFromParent(root, "page"), nullptr);
    EXPECT_EQ(GameReaderManager::getNodeFromParent(nullptr, "page"), nullptr);
}

}  // namespace
