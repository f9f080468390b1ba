// The layout root of a house: its main layout, scaled and aligned by the house's row.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "app/GameScene.h"
#include "support/AppFixture.h"

namespace {

class GameMainTest : public testsupport::AppFixture {};

// Every row expects the height scale, 1080 / 768 = 1.40625; by width it would be 1920 / 1024 =
// 1.875. With the anchor in the middle, the position is half the window, (960, 540).
TEST_F(GameMainTest, MainLayoutByHouseOnAWideWindow) {
    const struct {
        houseType house;
        const char* name;  // the layout root's name
        float scale;
        engine::Vec2 position;
    } cases[] = {
        {houseLogo, "null", 1.40625f, {960, 540}},         {houseDressUp, "dressup", 1.40625f, {960, 540}},
        {houseStreetReturn, "null", 1.40625f, {960, 540}}, {houseSpa, "spa", 1.40625f, {960, 540}},
        {houseAlbum, "xiangce", 1.40625f, {960, 540}},     {houseDwarfDecor, "airen2", 1.40625f, {960, 540}},
    };
    for (const auto& c : cases) {
        // Each case starts a house of its own, so the director is cleared of the previous one
        // first.
        director->reset();
        startAt(c.house, 1920, 1080);
        ASSERT_NE(GameMain::gameMainInstance, nullptr);
        EXPECT_EQ(host()->getChildByTag(GameScene::kTagLayoutRoot), GameMain::gameMainInstance) << c.house;
        engine::Node* layout = GameMain::gameMainInstance->_mainLayoutNode;
        ASSERT_NE(layout, nullptr) << c.house;
        EXPECT_EQ(layout->getName(), c.name) << c.house;
        EXPECT_FLOAT_EQ(layout->getScaleX(), c.scale) << c.house;
        EXPECT_EQ(layout->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << c.house;
        EXPECT_EQ(layout->getPosition(), c.position) << c.house;
    }
}

// House 12 has no main layout. The instance is set all the same, with a null layout node, so
// callers must check the node and not just the instance.
TEST_F(GameMainTest, AHouseWithoutALayoutStillSetsTheInstance) {
    startAt(static_cast<houseType>(12));
    ASSERT_NE(GameMain::gameMainInstance, nullptr);
    EXPECT_EQ(GameMain::gameMainInstance->_mainLayoutNode, nullptr);
    // Touch and event are both null, so the method has to return false without reading them.
    EXPECT_FALSE(GameMain::gameMainInstance->onTouchBegan(nullptr, nullptr));
}

}  // namespace
