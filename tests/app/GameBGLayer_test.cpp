// House backgrounds: the layout table, the paths in the layouts, and the fireflies and glows that follow them.
#include <gtest/gtest.h>

#include "app/GameBGLayer.h"
#include "app/HouseRecord.h"
#include "engine/base/Trace.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "state/SpineNode.h"
#include "support/EngineFixture.h"

namespace {

using V = engine::Vec2;

// The tests make a layer with build(), let time pass with wait(), and then look at the children of
// the node that root() finds by its tag.
class GameBGLayerTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The asset root belongs to the shared FileUtils instance and would carry over to later
        // tests. One test here points it at a fixture pack, so it is put back after each test,
        // before the base class tears down.
        engine::FileUtils::getInstance().setAssetRoot(savedRoot);
        EngineFixture::TearDown();
    }
    GameBGLayer* build(houseType house) {
        GameBGLayer* layer = GameBGLayer::create(house);
        scene->addChild(layer);
        return layer;
    }
    engine::Node* root(GameBGLayer* layer) { return layer->getChildByTag(GameBGLayer::kTagBackground); }
    // Time is counted at 60 frames a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product that lands just under a whole number does not lose one: wait(2.6) runs
    // 156 frames.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Read while the fixture is being constructed, so it holds the root from before the test body
    // could change it.
    std::string savedRoot = engine::FileUtils::getInstance().getAssetRoot();
    engine::TraceCapture trace;
};

TEST_F(GameBGLayerTest, BackgroundsByHouse) {
    const struct {
        houseType house;
        const char* file;
        ScaleRule rule;
    } cases[] = {
        {houseLogo, "null.csb", ScaleRule::widthScale},
        {houseStreetReturn, "null.csb", ScaleRule::widthScale},
        {houseDressUp, "bg_dressup.csb", ScaleRule::widthScale},
        {houseCorsetDecor, "bg_shuyao.csb", ScaleRule::heightScale},
        {houseSlicing, "bg_qiesongzi.csb", ScaleRule::heightScale},
        {houseDwarfsAgain, "bg1_airen.csb", ScaleRule::heightScale},
        {houseDwarfDecor, "bg2_airen.csb", ScaleRule::heightScale},
        {houseAlbum, "bg_xiangce.csb", ScaleRule::heightScale},
    };
    for (const auto& c : cases) {
        const LayoutFile* background = GameBGLayer::backgroundOf(c.house);
        ASSERT_NE(background, nullptr) << c.house;
        EXPECT_STREQ(background->file, c.file);
        EXPECT_EQ(background->align, LayoutAlign::center) << c.house;
        EXPECT_EQ(background->rule, c.rule) << c.house;
    }
    // A house with no background gives null instead of an empty record. The layer is still created
    // and still becomes the current gameBGLayer, but it gets no children.
    EXPECT_EQ(GameBGLayer::backgroundOf(houseDressUpShow), nullptr);
    GameBGLayer* none = build(houseDressUpShow);
    EXPECT_EQ(none->getChildrenCount(), 0u);
    EXPECT_EQ(GameBGLayer::gameBGLayer, none);
}

TEST_F(GameBGLayerTest, TheBackgroundIsScaledByHeightAndCentred) {
    // This window has another shape than 1024 x 768, so the two scale rules give different
    // results: by height 1152 / 768 = 1.5, by width 2048 / 1024 = 2. Only the height rule passes
    // the check below.
    director->setWinSize(engine::Size(2048, 1152));
    GameBGLayer* layer = build(houseTable);
    engine::Node* background = root(layer);
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(background->getPositionX(), 1024);
    EXPECT_FLOAT_EQ(background->getPositionY(), 576);
}

TEST_F(GameBGLayerTest, ThreeFirefliesWanderOverTheForest) {
    engine::Node* background = root(build(houseSlicing));
    std::vector<SpineNode*> fireflies;
    for (engine::Node* child : background->getChildren()) {
        if (auto* skeleton = dynamic_cast<SpineNode*>(child)) {
            // The skeletons are collected in child order, so index 0 is the firefly that was added
            // first. The timings below depend on that order.
            fireflies.push_back(skeleton);
        }
    }
    ASSERT_EQ(fireflies.size(), 3u);
    ASSERT_NE(fireflies[0]->getCurrent(0), nullptr);
    EXPECT_EQ(fireflies[0]->getCurrent(0)->getAnimationName(), "daiji");
    const std::vector<V> path1 = GameBGLayer::pathPoints(background, "guiji1");
    const std::vector<V> path2 = GameBGLayer::pathPoints(background, "guiji2");
    // No frame has run yet, so the firefly must be placed on its path when the layer is built, not
    // by the first step of its movement.
    EXPECT_EQ(fireflies[0]->getPosition(), path1.front());
    // The first goes out in 20 s, waits 3 s at the end and comes back.
    wait(20);
    EXPECT_NEAR(fireflies[0]->getPosition().distance(path1.back()), 0, 1e-3);
    wait(3);
    EXPECT_NEAR(fireflies[0]->getPosition().distance(path1.back()), 0, 1e-3);
    wait(20);
    EXPECT_NEAR(fireflies[0]->getPosition().distance(path1.front()), 0, 1e-3);
    // The second waits 5 s before each round of 23 s out and 23 s back.
    EXPECT_NE(fireflies[1]->getPosition(), path2.front());
    // One round of the second firefly ends at 5 + 23 + 3 + 23 = 54 s. The waits above already used
    // 20 + 3 + 20 = 43 s, which leaves 11.
    wait(5 + 23 + 3 + 23 - 43);
    EXPECT_NEAR(fireflies[1]->getPosition().distance(path2.front()), 0, 1e-3);
    // The next round opens with the 5 s wait again, so at 59 s the firefly has still not left the
    // start.
    wait(5);
    EXPECT_NEAR(fireflies[1]->getPosition().distance(path2.front()), 0, 1e-3);
}

TEST_F(GameBGLayerTest, FiveGlowsFadeInTheirOwnCyclesOverTheCastle) {
    engine::Node* background = root(build(houseArchery));
    std::vector<engine::Sprite*> glows;
    for (engine::Node* child : background->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The background may hold other sprites, so only those whose image name begins with
        // "guang" count as glows.
        if (sprite && sprite->getImageName().find("guang") == 0) {
            glows.push_back(sprite);
        }
    }
    ASSERT_EQ(glows.size(), 5u);
    EXPECT_EQ(glows[4]->getImageName(), "guang1_danvwu.png");
    for (engine::Sprite* glow : glows) {
        EXPECT_EQ(glow->getNumberOfRunningActions(), 2u);
    }
    // The checks fall at 1, 2, 2.5 and 5.1 s after the build. Each glow has its own cycle, so at
    // the same moment one can be dimmed to 80 while another is at 255.
    wait(1);
    EXPECT_EQ(glows[0]->getOpacity(), 80);   // fade to 80 in 1 s
    EXPECT_EQ(glows[1]->getOpacity(), 255);  // fade in 0.8 s, then wait
    wait(1);
    EXPECT_EQ(glows[0]->getOpacity(), 255);
    wait(0.5);
    EXPECT_EQ(glows[3]->getOpacity(), 255);  // 0.5 s down, 1.5 s up
    EXPECT_EQ(glows[1]->getOpacity(), 255);
    wait(2.6);  // 0.8 s up and 4 s of wait end, then 0.3 s down
    EXPECT_EQ(glows[1]->getOpacity(), 80);
}

TEST_F(GameBGLayerTest, ALayoutWithoutItsPathsSkipsTheirMovementWithALogLine) {
    // Set before build(), because the layout and its paths are read while the layer is created.
    engine::FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
    engine::Node* background = root(build(houseArchery));
    int glows = 0;
    for (engine::Node* child : background->getChildren()) {
        glows += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
    }
    EXPECT_EQ(glows, 1);
    EXPECT_TRUE(trace.contains("log GameBGLayer: no path guiji2, its movement is skipped"));
    EXPECT_TRUE(trace.contains("log GameBGLayer: no path guiji5, its movement is skipped"));
    // Path points are taken into the background's space.
    const std::vector<V> points = GameBGLayer::pathPoints(background, "guiji1");
    // An assertion that stops the test, since points[1] is read next and needs two points.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], V(310, 220));
}

TEST_F(GameBGLayerTest, TouchesOnTheBackgroundReachTheHouseBelow) {
    build(houseSlicing);
    engine::Layer* house = engine::Layer::create();
    // Order -1 puts the house under the background layer, which was added with the default order.
    // The touch therefore meets the background first and arrives here only if the background does
    // not keep it.
    scene->addChild(house, -1);
    int received = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&received](engine::Touch*, engine::Event*) {
        ++received;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, house);
    frames(1);
    director->queueTouch(engine::EventTouch::EventCode::BEGAN, V(100, 100));
    frames(1);
    EXPECT_EQ(received, 1);
}

}  // namespace
