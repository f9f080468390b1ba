// The menu bar comes first in an activity's touch pipeline; a touch on nothing folds it and goes on below.
#include <gtest/gtest.h>

#include "app/MenuLayer.h"
#include "engine/events/Touch.h"
#include "support/AppFixture.h"
#include "tests/mediators/ActivityFixture.h"

namespace {

using V = engine::Vec2;

// Puts a small activity with one item into a real game scene, beside that scene's own menu bar.
// The tests then call onTouchBegan directly, because its return value says whether the activity
// claimed the touch, and look at the menu and the click target to see which part of the pipeline
// answered.
class ButtonMediatorMenuTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAt(houseSlicing);
        passStoryCard();
        // Can be read only once startAt has built the game scene.
        menu = GameScene::gameScene->_menuLayer;
        layout = engine::Node::create();
        engine::Node* page = engine::Node::create();
        page->setName("page");
        engine::Node* panel = engine::Node::create();
        item = engine::Sprite::create();
        item->setContentSize(engine::Size(60, 60));
        // The item covers 470 to 530 across and 270 to 330 up, so (500, 300) hits it and (800,
        // 100) hits nothing.
        item->setPosition(500, 300);
        item->setName("cup");
        panel->addChild(item);
        page->addChild(panel);
        layout->addChild(page);
        activity = testsupport::TestActivity::create();
        activity->setReaderUINode(layout);
        GameScene::gameScene->addChild(layout);
        GameScene::gameScene->addChild(activity);
        frames(1);
    }
    engine::RefPtr<engine::Touch> fingerAt(const V& p) { return testsupport::ActivityFixture::fingerAt(p); }

    MenuLayer* menu = nullptr;
    engine::Node* layout = nullptr;
    engine::Sprite* item = nullptr;
    testsupport::TestActivity* activity = nullptr;
};

TEST_F(ButtonMediatorMenuTest, ATouchOnNothingFoldsAnOpenMenuAndIsNotClaimed) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(MenuLayer::XMenuSprite, nullptr);
    // The menu button takes this touch before the items are looked at, and the touch opens the
    // menu.
    EXPECT_TRUE(activity->onTouchBegan(fingerAt(MenuLayer::XMenuSprite->getPosition()).get(), nullptr));
    ASSERT_TRUE(menu->isOpen());
    wait(1.2);
    // Folding the menu doesn't use the touch up: the result is false, so layers below may still
    // take it. The fold takes time, which is why the menu is checked again 0.2 seconds later.
    EXPECT_FALSE(activity->onTouchBegan(fingerAt(V(800, 100)).get(), nullptr));
    EXPECT_TRUE(MenuLayer::XMenuSprite->isVisible());
    wait(0.2);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(ButtonMediatorMenuTest, ATouchOnAnItemAlsoFoldsTheMenuFirstOnlyWhenTheHookClaimsIt) {
    EXPECT_TRUE(activity->onTouchBegan(fingerAt(MenuLayer::XMenuSprite->getPosition()).get(), nullptr));
    wait(1.2);
    ASSERT_TRUE(menu->isOpen());
    EXPECT_TRUE(activity->onTouchBegan(fingerAt(V(500, 300)).get(), nullptr));
    EXPECT_EQ(activity->getClickTargetNode(), item);
    // The item claimed the touch, so the pipeline never reached the step that folds the menu; that
    // step is for touches that hit no item.
    EXPECT_TRUE(menu->isOpen());
}

}  // namespace
