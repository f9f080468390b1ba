// Carrying an item: the icon, its tilt and growth, the pick-up flight, the flight home and the activity's say.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/particles/ParticleSystem.h"
#include "mediators/DropIconRules.h"
#include "support/TraceLines.h"
#include "tests/mediators/ActivityFixture.h"

namespace {

using testsupport::ActivityFixture;
using V = engine::Vec2;

// Every drag here begins with a press held still; `activity` records the calls it receives and
// lets a test decide whether a drop is taken.
class DropMediatorTest : public ActivityFixture {
protected:
    void TearDown() override {
        // The house index is static and would carry over into the next test.
        GameScene::_houseIndex = houseNone;
        ActivityFixture::TearDown();
    }
    // Picks an item up by a still press and leaves the finger where it went down.
    void pressUp(const V& at) {
        down(at);
        // Holding the finger for 0.2 s is what turns the press into a pick-up. When this returns
        // the icon exists but is still hidden.
        wait(0.2);
    }
};

TEST(DropIconRulesTest, IconsByName) {
    using S = DropIconRules::IconSource;
    // Close names can go different ways: "shower" has its own picture while "shower2" uses the
    // item's texture. Picture names aren't simply built from the item's name either, as "pouch_2"
    // gives pouch2.png and "maojin2_mask" gives maojin_2_mask.png.
    const struct {
        const char* name;
        S source;
        const char* picture;
    } cases[] = {
        {"shower", S::picture, "_shower.png"},
        {"pouch_2", S::picture, "pouch2.png"},
        {"maojin2_mask", S::picture, "maojin_2_mask.png"},
        {"bitie", S::picture, "_bitie.png"},
        {"jingyou2_1_spa", S::itemCopy, ""},
        {"milk_bottle3", S::itemCopy, ""},
        {"shower2", S::itemTexture, ""},
        {"cup", S::itemTexture, ""},
    };
    for (const auto& c : cases) {
        DropIconRules::IconChoice choice = DropIconRules::iconFor(c.name);
        EXPECT_EQ(choice.source, c.source) << c.name;
        EXPECT_EQ(choice.picture, c.picture) << c.name;
    }
}

TEST(DropIconRulesTest, TiltsContainmentRowsFirstThenExactNames) {
    // Some rows match a part of the name and others the whole of it: "big_yanxian_brush" tilts
    // through a part, whereas "4zhen_guanka5" tilts by 29 and "4zhen_guanka5_x" not at all.
    // "brush2_spa" has a tilt of 0, which is a different answer from having no tilt.
    const struct {
        const char* name;
        bool tilts;
        float angle;
    } cases[] = {
        {"eyebrowpencil2", true, -45},
        {"big_yanxian_brush", true, -40},
        {"eyeshadow_brush2", true, -35},
        {"brush2_spa", true, 0},
        {"acne_needle5_mask", true, 45},
        {"4zhen_guanka5", true, 29},
        {"4zhen_guanka5_x", false, 0},
        {"brush3_spa", true, -35},
        {"shangnaiyoudao", true, 60},
        {"dao_zhizuo", true, 45},
        {"cup", false, 0},
        {"penqiangbi", true, 45},
    };
    for (const auto& c : cases) {
        std::optional<float> tilt = DropIconRules::tiltFor(c.name);
        // Has to be fatal: the angle is read from the optional only if it holds one.
        ASSERT_EQ(tilt.has_value(), c.tilts) << c.name;
        if (c.tilts) {
            EXPECT_FLOAT_EQ(*tilt, c.angle) << c.name;
        }
    }
}

TEST_F(DropMediatorTest, TheIconIsHiddenForTheFirst005SecondsAndEarlyMovesAreNotReported) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    pressUp(V(200, 200));
    engine::Sprite* icon = activity->getDropIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    // The hidden icon already follows the finger, so it appears in the right place; only the
    // report to the activity is held back.
    move(V(202, 202));
    EXPECT_EQ(activity->reportedMoves, 0);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 202);
    wait(0.05);
    EXPECT_TRUE(icon->isVisible());
    move(V(230, 260));
    EXPECT_EQ(activity->reportedMoves, 1);
    EXPECT_FALSE(cup->isVisible());
}

TEST_F(DropMediatorTest, ARefusedDropFliesHomeIn03SecondsAndTheItemReappears) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    cup->setRotation(20);
    pressUp(V(200, 200));
    move(V(500, 500));
    up(V(500, 500));
    EXPECT_TRUE(called("dropEnd cup"));
    engine::Sprite* icon = activity->getDropIcon();
    ASSERT_NE(icon, nullptr);
    // 16 frames are about 0.267 s, just short of the 0.3 s flight, so the icon must still be there
    // and the item still hidden.
    frames(16);
    EXPECT_NE(activity->getDropIcon(), nullptr);
    EXPECT_FALSE(cup->isVisible());
    down(V(200, 200));  // refused while the icon flies
    EXPECT_FALSE(called("tap cup"));
    up(V(200, 200));
    EXPECT_EQ(activity->getDropIcon(), nullptr);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(activity->getDropTargetNode(), nullptr);
}

TEST_F(DropMediatorTest, ADropTheActivityTakesSeesNoFlightHome) {
    engine::Sprite* cup = addItem("cup", V(200, 200));
    // The activity takes the item over, so the icon goes at once.
    activity->takeDrop = true;
    pressUp(V(200, 200));
    move(V(500, 500));
    up(V(500, 500));
    EXPECT_EQ(activity->getDropIcon(), nullptr);
    EXPECT_EQ(activity->getDropTargetNode(), nullptr);
    wait(0.5);
    // The item comes back at the end of a flight home. There is none here, so it stays hidden, and
    // showing it again is left to the activity.
    EXPECT_FALSE(cup->isVisible());
    EXPECT_EQ(activity->getChildrenCount(), 0u);
}

TEST_F(DropMediatorTest, GrowthDependsOnTheHouseAndOnBottles) {
    // Against the 1024 by 768 design size the width ratio is 2 and the height ratio 1.333.
    // Different ratios are needed to tell the two scales apart.
    director->setWinSize(engine::Size(2048, 1024));  // small scale 1.333, big scale 2
    const struct {
        houseType house;
        // In the spa a cup grows to the big scale, 2, but a bottle to 1.1 times the small one,
        // 1.467. In the silhouette house the cup follows the bottle's rule too.
        const char* name;
        float scale;
        float homeScale;
    } cases[] = {
        {houseSpa, "cup", 2, 2},
        {houseSpa, "milk_bottle", 1.1f * 4 / 3, 4.f / 3},
        {houseSilhouette, "cup", 1.1f * 4 / 3, 4.f / 3},
    };
    for (const auto& c : cases) {
        GameScene::_houseIndex = c.house;
        engine::Sprite* item = addItem(c.name, V(200, 200));
        pressUp(V(200, 200));
        // Gives the growth time to finish after the pick-up, so the scale can be compared closely.
        wait(0.2);
        ASSERT_NE(activity->getDropIcon(), nullptr);
        EXPECT_NEAR(activity->getDropIcon()->getScaleX(), c.scale, 1e-4) << c.house << " " << c.name;
        up(V(200, 200));
        // Measured shortly before landing, while the icon still exists. It hasn't quite reached
        // its final scale, hence the wide tolerance of 0.1.
        frames(16);
        ASSERT_NE(activity->getDropIcon(), nullptr);
        EXPECT_NEAR(activity->getDropIcon()->getScaleX(), c.homeScale, 0.1) << c.house << " " << c.name;
        // The flight has to end before the next row, and the item has to go, since the next one is
        // placed at the same spot.
        wait(0.5);
        item->removeFromParent();
    }
}

TEST_F(DropMediatorTest, TheIconTiltsAndABitieItemStaysVisible) {
    engine::Sprite* strip = addItem("bitie", V(200, 200));
    pressUp(V(200, 200));
    // Most items in these tests are hidden while carried; this one stays in view and its icon is a
    // picture of its own.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(activity->getDropIcon()->getImageName(), "_bitie.png");
    up(V(200, 200));
    wait(0.5);
    engine::Sprite* brush = addItem("blush_brush1", V(400, 200));
    pressUp(V(400, 200));
    wait(0.2);
    // The tilt is reached during the pick-up flight, so it is read after a further 0.2 s.
    EXPECT_FLOAT_EQ(activity->getDropIcon()->getRotation(), -30);
    EXPECT_FALSE(brush->isVisible());
}

TEST_F(DropMediatorTest, ASecondDropBeginReplacesTheIconAtOnce) {
    addItem("cup", V(200, 200));
    pressUp(V(200, 200));
    wait(0.1);
    // Holding a reference keeps the first icon alive after it is replaced. Its parent can then
    // still be asked for, and its address can't be reused by the new icon, which would spoil the
    // comparison.
    engine::RefPtr<engine::Sprite> first(activity->getDropIcon());
    ASSERT_TRUE(first);
    engine::RefPtr<engine::Touch> finger = fingerAt(V(300, 300));
    // Called directly, with the first finger still down, to begin a second drop without an up in
    // between.
    activity->onDropBegin(finger.get());
    EXPECT_NE(activity->getDropIcon(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(count("dropBegin cup"), 2);
}

TEST_F(DropMediatorTest, SendingBackClearsTheDragAtOnceAndTheItemReappearsOnLanding) {
    activity->onDropIconBack();  // no drag: nothing happens
    EXPECT_EQ(activity->getChildrenCount(), 0u);
    engine::Sprite* cup = addItem("cup", V(200, 200));
    pressUp(V(200, 200));
    move(V(400, 400));
    activity->onDropIconBack();
    // The drag is over for the activity as soon as the flight starts, so these are null while the
    // icon is still on its way. The item itself waits for the landing 0.3 s later.
    EXPECT_EQ(activity->getDropTargetNode(), nullptr);
    EXPECT_EQ(activity->getDropIcon(), nullptr);
    EXPECT_EQ(activity->getClickTargetNode(), nullptr);
    EXPECT_FALSE(cup->isVisible());
    wait(0.3);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(activity->getChildrenCount(), 0u);
}

TEST_F(DropMediatorTest, AListIconIsVisibleAtOnceAndShrinksToTheSmallScale) {
    engine::Sprite* source = engine::Sprite::create();
    source->setScale(0.5f);
    source->setRotation(10);
    // Unlike a pick-up by pressing, this needs no item under the finger: the icon starts with the
    // scale and rotation of the sprite passed in and is visible from the first moment.
    activity->addDropIcon1(source, V(300, 300));
    engine::Sprite* icon = activity->getDropIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(icon->getRotation(), 10);
    wait(0.2);
    // The source's 0.5 is only the starting point; within 0.2 s the icon reaches the small scale,
    // which is 1 in this window.
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1);
}

}  // namespace

namespace {

using testsupport::ActivityFixture;

class DropParticleTest : public ActivityFixture {
protected:
    // Returns null when the parent has no particle system. A second one fails the test without
    // stopping it, and the last one found is returned.
    engine::ParticleSystem* onlyParticle(engine::Node* parent) {
        engine::ParticleSystem* found = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child)) {
                EXPECT_EQ(found, nullptr);
                found = particle;
            }
        }
        return found;
    }
    size_t soundsPlayed(const std::string& file) { return testsupport::plays(trace.untimed(), file); }
};

TEST_F(DropParticleTest, SparklesAndStarsComeFromTheirFilesAtZ100) {
    // Twice the design size in both directions, so the sparkles are expected at scale 2.
    director->setWinSize(engine::Size(2048, 1536));
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    activity->yanhuaParticleEffect(parent, engine::Vec2(10, 20), false);
    engine::ParticleSystem* sparkles = onlyParticle(parent);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getFileName(), "dressup.plist");
    EXPECT_EQ(sparkles->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(sparkles->getScaleX(), 2);
    EXPECT_EQ(sparkles->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(soundsPlayed("buttonclothes.mp3"), 0u);
    // The last argument decides whether the sound plays. This call is made on the same parent, so
    // the count has to rise from 0 to 1.
    activity->yanhuaParticleEffect(parent, engine::Vec2(10, 20), true);
    EXPECT_EQ(soundsPlayed("buttonclothes.mp3"), 1u);

    // A fresh parent, because onlyParticle expects a single particle system and the first parent
    // has been given two effects.
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    activity->circleParticleEffect(other, engine::Vec2(5, 5), 0.5f);
    engine::ParticleSystem* stars = onlyParticle(other);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getFileName(), "bigstar_android.plist");
    // The scale passed in is used as it is and isn't multiplied by the window's 2.
    EXPECT_FLOAT_EQ(stars->getScaleX(), 0.5f);
    EXPECT_EQ(stars->getLocalZOrder(), 100);
    // The stars have no sound switch and add one play to the one counted before.
    EXPECT_EQ(soundsPlayed("buttonclothes.mp3"), 2u);
    for (const std::string& missing : trace.texts("missing")) {
        // ".p" matches both .plist and .png, so a missing particle file or its texture fails here,
        // while a missing .mp3 is let through.
        EXPECT_EQ(missing.find(".p"), std::string::npos) << "the pack lacks " << missing;
    }
}

}  // namespace
