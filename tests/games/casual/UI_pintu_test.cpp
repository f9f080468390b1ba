// The animal silhouettes played through real touches: picking, placing, misses, the rating and the way out.
#include <gtest/gtest.h>

#include <string>

#include "app/HouseActivity.h"
#include "games/casual/UI_pintu.h"
#include "state/GameData.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;
using Code = engine::EventTouch::EventCode;

// The result panel's OK button and where it stands.
constexpr int kTagResultButton = 2000;
const Vec2 kResultButton(536.5f, 291);

// The tests reach the game through startAt and queued touches and read the outcome from the
// mediator. The lookups below keep no pointers: game(), picture() and silhouette() search afresh
// at each call, so they stay right when a test enters the house again. They dereference what they
// find, so enterSilhouettes has to run first.
class SilhouetteTest : public testsupport::AppFixture {
protected:
    void enterSilhouettes() {
        startAt(houseSilhouette);
        wait(0.5);
        ASSERT_NE(game(), nullptr);
    }
    UI_pintu* game() const { return dynamic_cast<UI_pintu*>(HouseActivity::runningMediator()); }
    engine::Node* root() const { return game()->getReaderUINode(); }
    // i is the child order under the container. The tests rely on both containers sharing one
    // order, so that picture i belongs on silhouette i.
    engine::Node* picture(int i) const { return root()->getChildByName("dongwu_wai")->getChildren()[i]; }
    engine::Node* silhouette(int j) const { return root()->getChildByName("dongwu_li")->getChildren()[j]; }

    // Takes picture i and lets it go over the middle of silhouette j, then lets the move or flight end.
    void drop(int i, int j) { dropAt(i, centreOf(silhouette(j))); }
    void dropAt(int i, const Vec2& to) {
        // Fixed before the press, so the path does not depend on where the picture goes during the
        // drag. From (100, 100) to (500, 300), step 2 of 8 sends (200, 150).
        const Vec2 from = centreOf(picture(i));
        director->queueTouch(Code::BEGAN, from);
        frames(1);
        for (int step = 1; step <= 8; ++step) {
            director->queueTouch(Code::MOVED, from + (to - from) * (static_cast<float>(step) / 8));
            frames(1);
        }
        director->queueTouch(Code::ENDED, to);
        frames(1);
        wait(0.6);
    }
    size_t played(const std::string& sound) const { return testsupport::plays(trace.untimed(), sound); }
};

// ratingFor is called without entering the house. The cases sit on both sides of each change, 0
// and 1, then 10 and 11; 40 checks that the rating stays at 2.
TEST_F(SilhouetteTest, RatingsFollowTheMisses) {
    const struct {
        int misses;
        int rating;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {40, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(UI_pintu::ratingFor(c.misses), c.rating) << c.misses;
    }
}

TEST_F(SilhouetteTest, APictureOnItsOwnSilhouetteSnapsIntoPlace) {
    enterSilhouettes();
    drop(3, 3);
    EXPECT_EQ(game()->getPlacedCount(), 1);
    EXPECT_EQ(game()->getMissCount(), 0);
    EXPECT_EQ(picture(3)->getOpacity(), UI_pintu::kPlacedOpacity);
    EXPECT_TRUE(picture(3)->isVisible());
    EXPECT_FLOAT_EQ(picture(3)->getScaleX(), 1);
    // The seat is the silhouette's position with 60 added to x and taken from y: a silhouette at
    // (300, 400) seats its picture at (360, 340).
    const Vec2 seat = silhouette(3)->getPosition() + Vec2(60, -60);
    EXPECT_NEAR(picture(3)->getPosition().x, seat.x, 0.01);
    EXPECT_NEAR(picture(3)->getPosition().y, seat.y, 0.01);
    // The activity's pick-up and the drag icon's each play it.
    EXPECT_EQ(played("naqiwupin.mp3"), 2u);
    EXPECT_EQ(played("tiedongxi.mp3"), 1u);
    EXPECT_EQ(game()->getDropIcon(), nullptr);
}

TEST_F(SilhouetteTest, AWrongSilhouetteOrNoneCountsAMissAndSendsThePictureHome) {
    enterSilhouettes();
    const Vec2 home = picture(0)->getPosition();
    drop(0, 1);
    EXPECT_EQ(game()->getMissCount(), 1);
    EXPECT_EQ(played("tiedongxi.mp3"), 1u) << "a wrong silhouette still plays the placing sound";
    dropAt(0, Vec2(40, 400));
    EXPECT_EQ(game()->getMissCount(), 2);
    EXPECT_EQ(played("tiedongxi.mp3"), 1u);
    EXPECT_EQ(game()->getPlacedCount(), 0);
    EXPECT_EQ(picture(0)->getPosition(), home);
    EXPECT_TRUE(picture(0)->isVisible());
    EXPECT_EQ(picture(0)->getOpacity(), 255);
}

TEST_F(SilhouetteTest, APlacedPictureCannotBeTakenAgain) {
    enterSilhouettes();
    drop(5, 5);
    const Vec2 seat = picture(5)->getPosition();
    // Were the picture taken again, this drop on a wrong silhouette would count a miss and play
    // the pick-up sounds; the checks below rule both out.
    drop(5, 6);
    EXPECT_EQ(played("naqiwupin.mp3"), 2u) << "only the first pick-up";
    EXPECT_EQ(game()->getMissCount(), 0);
    EXPECT_EQ(picture(5)->getPosition(), seat);
}

TEST_F(SilhouetteTest, TheTenthPlacementShowsTheResultOnceRatedByTheMisses) {
    const struct {
        int misses;
        int experience;
    } cases[] = {{0, 3}, {10, 2}, {11, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misses);
        // The house is entered again in the same app, so the old lines must go or win.mp3 would
        // add up over the cases.
        trace.clear();
        enterSilhouettes();
        for (int m = 0; m < c.misses; ++m) {
            // The target is the next silhouette, which is wrong for the picture. With ten animals
            // m = 9 drops 9 on 0, and m = 10 starts over with 0 on 1.
            drop(m % UI_pintu::kAnimalCount, (m + 1) % UI_pintu::kAnimalCount);
        }
        for (int i = 0; i < UI_pintu::kAnimalCount; ++i) {
            drop(i, i);
        }
        EXPECT_EQ(game()->getMissCount(), c.misses);
        EXPECT_EQ(root()->getChildByTag(kTagResultButton), nullptr) << "not before 2 s";
        // The last drop already waited 0.6 s after its release, so this goes just past the 2 s, to
        // about 2.1 s.
        wait(1.5);
        ASSERT_NE(root()->getChildByTag(kTagResultButton), nullptr);
        EXPECT_EQ(GameData::getInstance()->expAdd, c.experience);
        wait(4);
        EXPECT_EQ(played("win.mp3"), 1u);
    }
}

TEST_F(SilhouetteTest, TheResultsOkButtonGoesBackToTheStreet) {
    enterSilhouettes();
    for (int i = 0; i < UI_pintu::kAnimalCount; ++i) {
        drop(i, i);
    }
    wait(6);
    tap(Vec2(40, 40));
    EXPECT_EQ(GameScene::_houseIndex, houseSilhouette) << "a touch beside the button";
    tap(kResultButton);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

}  // namespace
