// The logo splash: the picture covering the window, the hand-over to the street, the silent back key.
#include <gtest/gtest.h>

#include "app/LogoMediator.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Sprite.h"
#include "support/AppFixture.h"

namespace {

// Watches the logo from its start until the street replaces it, finding its picture through the
// mediator's tag on the host. The hand-over runs on a timer: the house number changes after 1.5 s,
// and the street is built 0.4 s later by a quick loading. The other tests check the picture's size
// in several window shapes and that the back key cannot disturb this timing.
class LogoMediatorTest : public testsupport::AppFixture {
protected:
    engine::Sprite* splash() const {
        engine::Node* logo = GameScene::gameScene->getChildByTag(GameScene::kTagMediator);
        // Once another house has been built the tag belongs to its mediator, so the cast fails and
        // the result is null.
        if (!dynamic_cast<LogoMediator*>(logo)) {
            return nullptr;
        }
        for (engine::Node* child : logo->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getImageName() == "Default.png") {
                return sprite;
            }
        }
        return nullptr;
    }
};

TEST_F(LogoMediatorTest, TheLogoHandsOverToTheStreetAfter15SecondsAndAQuickFlash) {
    startAt(houseLogo);
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(trace.contains("log ADManager:hideBanner"));
    wait(1.5);
    EXPECT_EQ(GameScene::_houseIndex, houseStreet);
    // Completes the 1.5 + 0.4 = 1.9 s at which the street must be built.
    wait(0.4);
    EXPECT_NEAR(timeOf("house 7"), 1.9, 1e-6);
    EXPECT_EQ(splash(), nullptr);
}

TEST_F(LogoMediatorTest, TheSplashCoversTheWindow) {
    // One window of 4:3, one wider and one upright, so that covering is tried in both directions.
    const struct { float w, h; } windows[] = {{1024, 768}, {2048, 1024}, {768, 1024}};
    for (const auto& window : windows) {
        startAt(houseLogo, window.w, window.h);
        engine::Sprite* image = splash();
        ASSERT_NE(image, nullptr);
        // Measured in world coordinates, so the scales of the nodes above the picture count too.
        const engine::Rect box = image->getWorldBoundingBox();
        EXPECT_LE(box.getMinX(), 0.01f) << window.w << "x" << window.h;
        EXPECT_LE(box.getMinY(), 0.01f);
        EXPECT_GE(box.getMaxX(), window.w - 0.01f);
        EXPECT_GE(box.getMaxY(), window.h - 0.01f);
        // Covered in one direction exactly, cropped in the other.
        const bool exactWidth = std::fabs(box.size.width - window.w) < 0.01f;
        const bool exactHeight = std::fabs(box.size.height - window.h) < 0.01f;
        EXPECT_TRUE(exactWidth || exactHeight);
        // Takes down the whole run before the next window size: first the app, then the director,
        // then a new scene for the next start.
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(LogoMediatorTest, TheBackKeyDoesNothingDuringTheSplash) {
    startAt(houseLogo);
    wait(1);
    director->queueKey(engine::KeyCode::KEY_BACK, true);
    director->queueKey(engine::KeyCode::KEY_BACK, false);
    frames(1);
    EXPECT_EQ(GameScene::_houseIndex, houseLogo);
    // Two seconds have now passed, so the timer's own hand-over at 1.5 s must have happened in
    // spite of the key.
    wait(1);
    EXPECT_EQ(timeOf("house 10"), -1);
    EXPECT_FALSE(trace.contains("host showMessage"));
    EXPECT_EQ(GameScene::_houseIndex, houseStreet);
}

}  // namespace
