// The photo album: the page buttons and their block, the cover, the pages' pictures and stale steps.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/PrintScreen.h"
#include "app/PrintScreenManager.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NodeGrid.h"
#include "engine/scene/Sprite.h"
#include "games/casual/UI_xiangce.h"
#include "mediators/ButtonMediator.h"
#include "state/GameData.h"
#include "support/AppFixture.h"

namespace {

// Plays the album house through taps on its page buttons and checks the page number, the buttons,
// the cover, the sounds and the page pictures at chosen moments. Each test enters the house with
// startAt first, because album() and node() look up the running mediator and its layout afresh on
// each call. A touch shuts the page buttons for half a second, which is why many taps follow a
// wait of 0.6 s. The print-screen flag is static and outlives a test, so TearDown lowers it again.
class AlbumTest : public testsupport::AppFixture {
protected:
    void TearDown() override {
        PrintScreen::isAlbum = false;
        AppFixture::TearDown();
    }
    // Null when the running mediator is some other house's, which is what the first test's
    // assertion looks for.
    UI_xiangce* album() const { return dynamic_cast<UI_xiangce*>(ButtonMediator::instance); }
    // The search starts at the layout root and goes down the whole subtree. Callers use the result
    // unchecked, so the name has to exist in the layout.
    engine::Node* node(const char* name) const {
        return host()->getChildByTag(GameScene::kTagLayoutRoot)->findDescendantByName(name);
    }
    void tapNode(const char* name) { tap(centreOf(node(name))); }
    void tapRight() { tapNode("anniuright"); }
    void tapLeft() { tapNode("anniuleft"); }
    // Album photos taken in a house, as an activity's camera takes them.
    void takeAlbumPhotos(int count) {
        // The flag is up just while the pictures are taken, so a later capture in the same test
        // does not count as an album photo.
        PrintScreen::isAlbum = true;
        for (int i = 0; i < count; ++i) {
            PrintScreenManager::getInstance()->printScreen();
        }
        PrintScreen::isAlbum = false;
    }
    // Textures are compared by pointer: equal means the very same texture, not a similar picture.
    // A node that is not a sprite gives null.
    engine::Texture2D* textureOf(engine::Node* sprite) const {
        auto* s = dynamic_cast<engine::Sprite*>(sprite);
        return s ? s->getTexture() : nullptr;
    }
    // The index is not checked, so the entry must already be in the vector. Entry 0 belongs to
    // page 1.
    engine::Texture2D* photo(int entry) const {
        auto* picture = dynamic_cast<engine::RenderTexture*>(GameData::getInstance()->albumPictureVector[entry].get());
        return picture ? picture->getTexture() : nullptr;
    }
};

TEST_F(AlbumTest, StartsOnTheClosedCoverWhichIsShownAfterOneSecond) {
    startAt(houseAlbum);
    ASSERT_NE(album(), nullptr);
    EXPECT_EQ(album()->getPage(), 0);
    EXPECT_FALSE(node("anniuleft")->isVisible());
    EXPECT_TRUE(node("anniuright")->isVisible());
    EXPECT_TRUE(album()->getCoverSprite()->isVisible());
    EXPECT_EQ(album()->getCoverGrid()->getNumberOfRunningActions(), 1u);
    // The checks stand on both sides of the one-second mark: hidden at 0.9 s, shown at 1.1 s. The
    // sound is still missing then and is dated to 2 s.
    wait(0.9);
    EXPECT_FALSE(node("fengmian_right")->isVisible());
    EXPECT_FALSE(node("pi_left")->isVisible());
    wait(0.2);
    EXPECT_TRUE(node("fengmian_right")->isVisible());
    EXPECT_EQ(countOf("effect play xiangce_enter.mp3 id=1"), 0u);
    wait(1);
    EXPECT_NEAR(timeOf("effect play xiangce_enter.mp3 id=1"), 2, 0.05);
}

TEST_F(AlbumTest, SixRightTapsReachTheLastPageAndTheButtonsFollowThePage) {
    startAt(houseAlbum);
    for (int page = 1; page <= UI_xiangce::kLastPage; ++page) {
        wait(0.6);
        tapRight();
        EXPECT_EQ(album()->getPage(), page);
        EXPECT_TRUE(node("anniuleft")->isVisible());
        EXPECT_EQ(node("anniuright")->isVisible(), page < UI_xiangce::kLastPage);
    }
    EXPECT_EQ(countOf("effect play buttonup.mp3 id=2"), 1u);
    // The right button is hidden on the last page, and a tap where it stands must not turn past
    // the end.
    wait(0.6);
    tapRight();
    EXPECT_EQ(album()->getPage(), UI_xiangce::kLastPage);
    for (int page = UI_xiangce::kLastPage - 1; page >= 0; --page) {
        wait(0.6);
        tapLeft();
        EXPECT_EQ(album()->getPage(), page);
        EXPECT_EQ(node("anniuleft")->isVisible(), page > 0);
        EXPECT_TRUE(node("anniuright")->isVisible());
    }
}

TEST_F(AlbumTest, AnyTouchBlocksThePageButtonsForHalfASecondWithoutExtendingIt) {
    startAt(houseAlbum);
    wait(0.6);
    tap(engine::Vec2(512, 700));  // off the buttons
    EXPECT_FALSE(album()->canTurn());
    // The tap comes 0.3 s into the block and the check at 0.5 s. Had the tap started a new block,
    // it would last until 0.8 s and canTurn() would still be false.
    wait(0.3);
    tapRight();  // ignored, and the block still ends 0.5 s after the first touch
    EXPECT_EQ(album()->getPage(), 0);
    wait(0.2);
    EXPECT_TRUE(album()->canTurn());
    tapRight();
    EXPECT_EQ(album()->getPage(), 1);
}

TEST_F(AlbumTest, PagesShowThePhotosNewestFirstAndBlankPagesByTheDrawnValues) {
    startAt(houseAlbum);
    takeAlbumPhotos(2);
    // Fixed values replace the drawn ones, so the blank pages are known. Page n reads entry n - 1:
    // entry 2 holds 1 and entry 3 holds 0.
    GameData::getInstance()->albumOldVector = {0, 0, 1, 0, 1, 1};
    wait(0.6);
    tapRight();
    EXPECT_EQ(textureOf(album()->_picture), photo(0));
    wait(0.6);
    tapRight();  // page 2: the photo of page 1 turns away over the next one
    // Going forward, the turning page takes the old picture and the open page beneath already has
    // the new one.
    EXPECT_EQ(textureOf(album()->getTurningPage()), photo(0));
    EXPECT_EQ(textureOf(album()->_picture), photo(1));
    EXPECT_TRUE(album()->getTurningPage()->isVisible());
    EXPECT_EQ(album()->getPageGrid()->getNumberOfRunningActions(), 1u);
    wait(1.9);
    EXPECT_EQ(album()->getPageGrid()->getNumberOfRunningActions(), 1u) << "a forward turn lasts 2 s";
    wait(0.15);
    EXPECT_EQ(album()->getPageGrid()->getNumberOfRunningActions(), 0u);
    tapRight();  // page 3: entry 2 has no photo and its value 1 picks the first blank page
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(album()->_picture)->getImageName(), "kongbai1_xiangce.png");
    wait(0.6);
    // Page 4 reads entry 3, whose value 0 picks the second blank page.
    tapRight();
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(album()->_picture)->getImageName(), "kongbai2_xiangce.png");
    wait(0.6);
    tapLeft();  // back to page 3: the page comes back in 1 s, then the open page shows it
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(album()->getTurningPage())->getImageName(), "kongbai1_xiangce.png");
    // Going back, the open page keeps page 4's picture until the turn ends, unlike a forward turn,
    // where it changes at once.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(album()->_picture)->getImageName(), "kongbai2_xiangce.png");
    wait(1.05);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(album()->_picture)->getImageName(), "kongbai1_xiangce.png");
}

TEST_F(AlbumTest, AQuickTapAfterEnteringLeavesTheBookOpen) {
    startAt(houseAlbum);
    wait(0.1);
    tapRight();
    ASSERT_EQ(album()->getPage(), 1);
    // The step that shows the closed cover falls due at 1 s. The tap at 0.1 s has opened the book,
    // so that step must not bring the cover back.
    wait(1.1);  // 1.2 s after entering
    EXPECT_FALSE(node("fengmian_right")->isVisible());
    EXPECT_TRUE(node("pi_left")->isVisible());
    EXPECT_TRUE(node("zhi_left")->isVisible());
}

TEST_F(AlbumTest, GoingOnWhileTheCoverTurnsTakesTheCoverOffTheOpenBook) {
    startAt(houseAlbum);
    wait(0.6);
    tapRight();
    wait(0.55);  // the cover is half turned
    tapRight();
    EXPECT_EQ(album()->getPage(), 2);
    EXPECT_FALSE(album()->getCoverSprite()->isVisible());
    EXPECT_EQ(album()->getCoverGrid()->getNumberOfRunningActions(), 0u);
    wait(0.55);
    // The forward turn lasts 2 s, so it is cut short here, and the next tap cuts the 1 s backward
    // turn in the same way.
    tapLeft();  // back to 1 while page 2 turns, then at once to the cover
    wait(0.55);
    tapLeft();
    EXPECT_EQ(album()->getPage(), 0);
    EXPECT_FALSE(album()->getTurningPage()->isVisible()) << "no half-turned page is left behind";
    // Stopping the action is not enough: the grid itself has to go, or the page would keep its
    // half-turned shape.
    EXPECT_EQ(album()->getPageGrid()->getGrid(), nullptr);
    wait(1.1);
    EXPECT_TRUE(node("fengmian_right")->isVisible());
    EXPECT_FALSE(node("pi_left")->isVisible());
}

// The photo stands upright on the page and fills the "pic" box.
TEST_F(AlbumTest, APhotoIsShownUprightAndFillsItsBox) {
    startAt(houseAlbum);
    // Red above and blue below make the photo's direction readable from its colours.
    auto* top = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 1024, 384);
    top->setPosition(engine::Vec2(0, 384));
    auto* bottom = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 1024, 384);
    host()->addChild(top, 5000);
    host()->addChild(bottom, 5000);
    takeAlbumPhotos(1);
    // With the layers gone, red and blue in the later frame come from the photo and not from the
    // layers themselves.
    top->removeFromParent();
    bottom->removeFromParent();
    wait(0.6);
    tapRight();
    wait(1.5);
    engine::RenderTexture* frame = engine::RenderTexture::create(1024, 768);
    frame->beginWithClear(0, 0, 0, 1);
    frame->drawNode(host());
    frame->end();
    engine::Image* image = frame->newImage();
    const engine::Rect box = album()->_picture->getWorldBoundingBox();
    // Takes fractions of the picture's box, with fy growing upwards. Image rows count from the
    // top, hence 768 minus the height: fy 0.9 reads near the upper edge.
    const auto at = [&](float fx, float fy) {
        return image->getPixel(static_cast<int>(box.origin.x + box.size.width * fx),
                               static_cast<int>(768 - (box.origin.y + box.size.height * fy)));
    };
    EXPECT_GT(at(0.5f, 0.9f).r, 200);
    EXPECT_LT(at(0.5f, 0.9f).b, 60);
    EXPECT_GT(at(0.5f, 0.1f).b, 200);
    EXPECT_LT(at(0.5f, 0.1f).r, 60);
    // Points 3% inside two opposite corners would miss the photo if it were smaller than its box.
    EXPECT_GT(at(0.03f, 0.97f).r, 200) << "the photo fills its box";
    EXPECT_GT(at(0.97f, 0.03f).b, 200);
}

}  // namespace
