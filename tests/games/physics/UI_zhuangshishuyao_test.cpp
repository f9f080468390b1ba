// The corset decoration: items applied on entering the corset or dropped away, the clipped pattern, the
// jewels by corset, the next button, the photo and the rating.
#include <gtest/gtest.h>

#include <string>

#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "app/PrintScreen.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "games/physics/UI_zhuangshishuyao.h"
#include "state/GameData.h"
#include "state/HandOvers.h"
#include "support/AppFixture.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

const Vec2 kOnTheCorset(512, 470);
// A test that drops an item here relies on the whole way from the box staying off the corset,
// because contact during a move already applies the item; moving this point or the halfway step of
// dragItem() can turn a miss into an application.
const Vec2 kAway(300, 100);
// Index of the jewels' box. The boxes count from 0 to 3: pattern, corset, lace, jewels.
constexpr int kJewels = 3;
// The boxes have come in.
constexpr double kBoxesIn = 3;

// Plays the decoration through queued touches, one frame at a time. A test calls enter() first;
// the helpers below it go through game(), which looks the running mediator up afresh on each call
// and so must not be null by then.
class DecorationTest : public testsupport::AppFixture {
protected:
    // The cast gives null while no mediator or a different one is running, which is what enter()
    // polls for.
    UI_zhuangshishuyao* game() const { return dynamic_cast<UI_zhuangshishuyao*>(HouseActivity::runningMediator()); }

    // The corset and the misses of the lacing are handed over before the load starts, so they are
    // in place when the game is built. The load takes a varying number of frames, hence the
    // polling, which gives up after 120. It returns void because a fatal gtest assertion needs
    // that.
    void enter(int corset, int misses = 0) {
        startAt(houseStreet);
        handOvers().chosenCorset = corset;
        handOvers().corsetMisses = misses;
        GameScene::setLoading(GameScene::gameScene, houseCorsetDecor, 0, true);
        for (int i = 0; i < 120 && !game(); ++i)
            frames(1);
        ASSERT_NE(game(), nullptr);
        wait(kBoxesIn);
    }
    // Takes the first child of the item holder's parent as the box and gives its present place in
    // world coordinates, the space the touches are queued in.
    Vec2 boxAt(int b) const {
        engine::Node* box = game()->boxItem(b)->getParent()->getChildren().front();
        return box->getParent()->convertToWorldSpace(box->getPosition());
    }
    // Each touch phase gets a frame of its own, so a test can check the state between press, move
    // and release.
    void down(const Vec2& p) {
        director->queueTouch(EventTouch::EventCode::BEGAN, p);
        frames(1);
    }
    void move(const Vec2& p) {
        director->queueTouch(EventTouch::EventCode::MOVED, p);
        frames(1);
    }
    void up(const Vec2& p) {
        director->queueTouch(EventTouch::EventCode::ENDED, p);
        frames(1);
    }
    // Takes box b's item and lets go at a point.
    void dragItem(int b, const Vec2& to) {
        down(boxAt(b));
        // A stop halfway makes the drag two moves instead of one jump to the target.
        move((boxAt(b) + to) * 0.5f);
        move(to);
        up(to);
    }
    engine::Sprite* corsetPart(const std::string& name) const {
        return dynamic_cast<engine::Sprite*>(game()->corset()->getChildByName(name));
    }
    static bool nextButtonShown() { return MenuLayer::_backMenuSprite && MenuLayer::_backMenuSprite->isVisible(); }
};

TEST_F(DecorationTest, AnItemIsAppliedAsSoonAsItTouchesTheCorsetAndTheNextButtonFollows) {
    enter(1);
    EXPECT_FALSE(nextButtonShown()) << "hidden until the first application";
    // Read before the drag, since applying an item moves the box on to its next variant.
    const int variant = game()->getVariant(1);
    down(boxAt(1));
    ASSERT_NE(game()->getHeldItem(), nullptr);
    move(kOnTheCorset);
    EXPECT_EQ(game()->getAppliedCount(), 1) << "before the finger is lifted";
    EXPECT_EQ(game()->getHeldItem(), nullptr);
    EXPECT_TRUE(nextButtonShown());
    up(kOnTheCorset);
    // Ten variants, 0 to 9, wrap round: after 9 comes 0.
    EXPECT_EQ(game()->getVariant(1), (variant + 1) % 10) << "the box shows the next variant";
    wait(0.6);
    // Variants count from 0 but pictures from 1, so variant 4 on corset 1 is shuyao1_5_shuyao.png.
    EXPECT_EQ(corsetPart("shuyao1_shuyao")->getImageName(), "shuyao1_" + std::to_string(variant + 1) + "_shuyao.png");
}

TEST_F(DecorationTest, AnItemLetGoBesideTheCorsetDropsAwayAndTheBoxShowsTheNext) {
    enter(2);
    const int variant = game()->getVariant(2);
    // The box holder has one child per variant, in order. The pointer is kept now because
    // getVariant() will name the next item after the drop.
    engine::Node* item = game()->boxItem(2)->getChildren().at(static_cast<size_t>(variant));
    const std::string lace = corsetPart("shudai2_shudai")->getImageName();
    dragItem(2, kAway);
    EXPECT_EQ(game()->getAppliedCount(), 0);
    EXPECT_EQ(game()->getHeldItem(), nullptr);
    const int next = (variant + 1) % 10;
    EXPECT_EQ(game()->getVariant(2), next);
    EXPECT_TRUE(game()->boxItem(2)->getChildren().at(static_cast<size_t>(next))->isVisible());
    wait(0.6);
    EXPECT_FALSE(item->isVisible()) << "the dropped item has fallen away";
    EXPECT_EQ(corsetPart("shudai2_shudai")->getImageName(), lace);
    EXPECT_EQ(lace, "chushidai2_zhuangshi_shudai.png") << "the corset keeps its first lace";
    EXPECT_FALSE(nextButtonShown());
}

TEST_F(DecorationTest, ThePatternIsClippedToTheCorsetsShape) {
    enter(3);
    engine::ClippingNode* clipper = game()->getClipper();
    ASSERT_NE(clipper, nullptr);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.01f);
    EXPECT_FALSE(clipper->isInverted());
    ASSERT_NE(game()->getPatternNode(), nullptr);
    EXPECT_EQ(game()->getPatternNode()->getParent(), clipper);
    EXPECT_EQ(clipper->getParent()->getName(), "quyu_shuyao3");
    dragItem(0, kOnTheCorset);
    wait(0.6);
    auto* pattern = dynamic_cast<engine::Sprite*>(game()->getPatternNode());
    EXPECT_TRUE(pattern->isVisible());
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(pattern->getImageName().rfind("diwen", 0), 0u) << pattern->getImageName();
    // The shape's middle shows the pattern; the corner of the pattern's box is outside the corset.
    engine::Sprite* shape = corsetPart("shuyao3_shuyao");
    EXPECT_TRUE(clipper->isShownAt(shape->getParent()->convertToWorldSpace(shape->getPosition())));
    EXPECT_FALSE(clipper->isShownAt(pattern->convertToWorldSpace(Vec2(2, 2))));
}

// Jewels 8 to 10 (variants 7 to 9) are drawn for each corset.
TEST_F(DecorationTest, TheLastJewelsUseTheCorsetsOwnPictures) {
    enter(2);
    // Every miss advances the box by one without decorating the corset, and the wrap makes 7
    // reachable from any start: from 8 it takes nine drops, through 9 and 0.
    while (game()->getVariant(kJewels) != 7)
        dragItem(kJewels, kAway);
    dragItem(kJewels, kOnTheCorset);
    wait(0.6);
    EXPECT_EQ(corsetPart("shipin_2")->getImageName(), "shipin8_2_shuyao.png");
    EXPECT_TRUE(corsetPart("shipin_2")->isVisible());
    // Applying variant 7 has moved the box on to variant 8, whose picture number is 9. The node's
    // name stays free of the corset number; only its image carries it.
    auto* preview = dynamic_cast<engine::Sprite*>(game()->boxItem(kJewels)->getChildByName("shipin9_shuyao_box"));
    EXPECT_EQ(preview->getImageName(), "shipin9_2_shuyao_box.png");
    // Variant 6, picture 7, is the last one shared by the corsets; from variant 7 on the corset
    // number is part of the name.
    const struct {
        int variant;
        int corset;
        const char* picture;
    } rows[] = {{0, 1, "shipin1_shuyao.png"},
                {6, 3, "shipin7_shuyao.png"},
                {8, 1, "shipin9_1_shuyao.png"},
                {9, 3, "shipin10_3_shuyao.png"}};
    for (const auto& row : rows)
        EXPECT_EQ(UI_zhuangshishuyao::appliedPicture(kJewels, row.variant, row.corset), row.picture);
}

TEST_F(DecorationTest, EveryThirdApplicationIsPraised) {
    enter(1);
    size_t praised = 0;
    for (int n = 1; n <= 6; ++n) {
        // The remainder goes through the boxes in the order 1, 2, 3, 0, 1, 2, so praise depends on
        // the total and not on one box.
        dragItem(n % 4, kOnTheCorset);
        // The trace keeps all lines since the start, so the count begins again each round; the
        // expected totals are 0, 0, 1, 1, 1, 2.
        praised = 0;
        for (const std::string& line : trace.untimed())
            praised += line.find("effect play biaoyang") != std::string::npos ? 1 : 0;
        EXPECT_EQ(praised, static_cast<size_t>(n / 3)) << "after " << n;
    }
}

// No wrong drops rate 0, one to ten 1, more 2; the result follows the album photo's panel.
TEST_F(DecorationTest, ThePhotoThenTheRatingByTheLacingsMisses) {
    // Pairs of misses and rating, taken on both sides of each limit: 0 and 1, 10 and 11.
    const int table[][2] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}};
    for (const auto& row : table)
        EXPECT_EQ(UI_zhuangshishuyao::ratingFor(row[0]), row[1]) << row[0] << " misses";
    // Eleven misses is the smallest number that gives rating 2.
    enter(1, 11);
    dragItem(0, kOnTheCorset);
    wait(3);
    game()->onNextButton();
    engine::Node* camera = game()->getReaderUINode()->getChildByName("cam_shuyao");
    EXPECT_FALSE(camera->isVisible());
    wait(3);
    ASSERT_TRUE(camera->isVisible());
    EXPECT_FALSE(game()->boxItem(0)->getParent()->isVisible()) << "the boxes have left";
    tap(camera->getParent()->convertToWorldSpace(camera->getPosition()));
    // The photo panel hangs on the running scene, not on the game's own node, where the result
    // panel is looked up later.
    engine::Node* panel = engine::Director::getInstance()->getRunningScene()->getChildByTag(GameScene::kTagScreenshot);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(PrintScreen::isAlbum);
    EXPECT_TRUE(game()->isActive()) << "no rating before the photo";
    engine::Sprite* close = nullptr;
    // The close button is recognised by its picture among the panel's direct children.
    for (engine::Node* child : panel->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getImageName() == "guanbi.png")
            close = sprite;
    }
    ASSERT_NE(close, nullptr);
    wait(1);
    tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    EXPECT_FALSE(game()->isActive());
    EXPECT_NE(game()->getReaderUINode()->getChildByTag(UI_zhuangshishuyao::kTagResultPanel), nullptr);
    // Ratings rise as play gets worse: rating 2 is the lowest result and adds 1.
    EXPECT_EQ(GameData::getInstance()->expAdd, 1) << "eleven misses: one star";
    // The panel, once it has come in, leads back to the street.
    engine::Node* result = game()->getReaderUINode()->getChildByTag(UI_zhuangshishuyao::kTagResultPanel);
    // Waits for the panel's actions to end, at most 600 frames, so that the position worked out
    // for the tap is its resting place.
    for (int i = 0; i < 600 && result->getNumberOfRunningActions() > 0; ++i)
        frames(1);
    tap(result->getParent()->convertToWorldSpace(result->getPosition()));
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

}  // namespace
