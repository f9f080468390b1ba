// The maze house played in the whole app: steering, walls, chests, the door, the radar and the rating.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "games/physics/MapScene.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;

// The usual path: startMaze waits until touches count, placeFeetAt or walkOnto moves the physics
// body straight to a spot, and a wait lets the chest, fruit or door answer. Moving the body skips
// the steering, so such tests do not depend on which maze is shown. Steering itself is left to the
// few tests about it. After app.reset() the maze pointer is stale until startMaze sets it again.
class MapSceneTest : public testsupport::AppFixture {
protected:
    void startMaze(float width = 1024, float height = 768) {
        startAt(houseMaze, width, height);
        // The animal has slid in by about 3.1 s, and touches start half a second later.
        wait(3.6);
        maze = dynamic_cast<MapScene*>(host()->getChildByTag(GameScene::kTagMediator));
        ASSERT_NE(maze, nullptr);
        ASSERT_TRUE(maze->isStarted());
    }

    // Puts the animal's body where its feet land on a point of the layout, at rest.
    void placeFeetAt(const Vec2& layoutPoint) {
        const Vec2 world = maze->getReaderUINode()->convertToWorldSpace(layoutPoint);
        // The body's centre stands above the feet by 60 times the scale: at scale 0.5 it goes 30
        // points higher than the point asked for.
        const float feet = 60 * maze->getAnimal()->getScale();
        maze->getAnimalBody()->SetTransform(
            b2Vec2(world.x / MapScene::kPointsPerMetre, (world.y + feet) / MapScene::kPointsPerMetre), 0);
        // Without this the speed from before would carry the body off the spot in the frame below.
        maze->getAnimalBody()->SetLinearVelocity(b2Vec2(0, 0));
        // The maze notices fruits and the door as its frames run, so one frame is needed before a
        // check.
        frames(1);
    }

    // Where the probe in front of the feet meets a node of the layout.
    void walkOnto(engine::Node* node) {
        const float sx = maze->getAnimal()->getScaleX();
        const Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
        // The probe's offset taken the other way: at an x scale of 0.5 the feet go 15 to the right
        // of the node and 15 below it.
        const Vec2 layout = maze->getReaderUINode()->convertToNodeSpace(world + Vec2(30 * sx, -30 * sx));
        placeFeetAt(layout);
    }

    engine::Node* child(const char* name) const { return maze->getLayoutVariant()->getChildByName(name); }
    std::vector<engine::Node*> chests() const {
        std::vector<engine::Node*> found;
        for (engine::Node* c : maze->getLayoutVariant()->getChildren()) {
            if (c->getName().find("baoxiang") != std::string::npos) {
                found.push_back(c);
            }
        }
        return found;
    }

    std::vector<UI_alert*> popups() const {
        std::vector<UI_alert*> found;
        for (engine::Node* c : host()->getChildren()) {
            if (auto* popup = dynamic_cast<UI_alert*>(c)) {
                found.push_back(popup);
            }
        }
        return found;
    }
    void closePopups() {
        // One popup may be followed by another, so this repeats, but at most four times, so that a
        // popup that will not close cannot hang the test. The waits let the popup come in before
        // the tap and leave after it.
        for (int i = 0; i < 4 && !popups().empty(); ++i) {
            wait(1.6);
            tap(Vec2(512, 384));
            wait(1.2);
        }
    }

    // Opens chests until the tool is found and its popups are closed.
    void takeTool() {
        // One of the chests holds the tool, and the radar appears with it. Which one is not known
        // beforehand, so the chests are tried in turn and the rest are left alone. The loop ends
        // quietly if none had it, so a caller can check getRadar afterwards.
        for (engine::Node* chest : chests()) {
            walkOnto(chest);
            wait(3.5);
            closePopups();
            if (maze->getRadar()) {
                return;
            }
        }
    }

    // How many trace lines start with the text.
    size_t countStarting(const std::string& text) const { return testsupport::countStarting(trace.untimed(), text); }

    MapScene* maze = nullptr;
};

// Presses at an offset from the animal and reads the velocity before the release, which would set
// it to 0. The result is along the axis of the offset: x if dx is not 0, otherwise y. The touch is
// made with new and handed to the maze directly, so it is released here.
float speed(MapScene* maze, float dx, float dy) {
    const Vec2 animal = maze->getAnimal()->getPosition();
    auto finger = new engine::Touch();
    finger->setTouchInfo(0, animal + Vec2(dx, dy));
    maze->onTouchBeganVirtual(finger);
    const b2Vec2 v = maze->getAnimalBody()->GetLinearVelocity();
    maze->onTouchEndedVirtual(finger);
    finger->release();
    return std::fabs(dx) > 0 ? v.x : v.y;
}

TEST_F(MapSceneTest, SteeringSpeedGrowsWithTheFingerUpToOneClamp) {
    startMaze();
    struct Case {
        float dx, dy, expected;
    };
    // The speed is in proportion to the distance: 100 points give 1.953125 and 200 give twice
    // that, 3.90625. 500 points give the same as 200, so the clamp has been reached by then.
    for (const Case& c : {Case{500, 0, 3.90625f}, Case{200, 0, 3.90625f}, Case{100, 0, 1.953125f},
                          Case{0, -500, -3.90625f}, Case{-250, 0, -3.90625f}}) {
        EXPECT_FLOAT_EQ(speed(maze, c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
    }
}

// The maze ends by its result panel; the menu's next button stays hidden all along.
TEST_F(MapSceneTest, SetUpShowsOneMazeAndHidesTheNextButton) {
    startMaze();
    ASSERT_NE(maze->getMazeNode(), nullptr);
    ASSERT_NE(maze->getLayoutVariant(), nullptr);
    EXPECT_EQ(maze->getMazeNode()->getName(), "migong" + std::to_string(maze->getMapIndex()));
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(maze->getReaderUINode()->getChildByName("migong" + std::to_string(m))->isVisible(),
                  m == maze->getMapIndex());
    }
    EXPECT_FALSE(maze->getTiledMap()->isVisible());
    EXPECT_NE(maze->getBornPoint(), Vec2());
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible());
    for (engine::Node* c : maze->getLayoutVariant()->getChildren()) {
        EXPECT_EQ(c->getUserDataInt(), 0) << c->getName();
    }
}

TEST_F(MapSceneTest, TheAnimalSlidesInAndTouchesStartHalfASecondLater) {
    startAt(houseMaze);
    // Taken from the host at once: startMaze would wait past the very moments checked here.
    auto* scene = dynamic_cast<MapScene*>(host()->getChildByTag(GameScene::kTagMediator));
    ASSERT_NE(scene, nullptr);
    SpineNode* animal = scene->getAnimal();
    // The born point is where the body's centre goes; the animal's own position is at its feet, 60
    // times the scale lower.
    const Vec2 spot(scene->getBornPoint().x, scene->getBornPoint().y - 60 * animal->getScale());
    wait(2.4);
    EXPECT_FALSE(animal->isVisible());
    EXPECT_LT(animal->getPositionX(), 0);
    EXPECT_FALSE(handOvers().mazeTakesTouches);
    wait(0.7);
    EXPECT_TRUE(animal->isVisible());
    EXPECT_NEAR(animal->getPosition().distance(spot), 0, 0.01f);
    EXPECT_FALSE(scene->isStarted());
    EXPECT_FALSE(handOvers().mazeTakesTouches);
    wait(0.5);
    EXPECT_TRUE(scene->isStarted());
    EXPECT_TRUE(handOvers().mazeTakesTouches);
}

TEST_F(MapSceneTest, ReleaseStopsTheAnimalAndTheWalkingLoop) {
    startMaze();
    const Vec2 start = maze->getAnimal()->getPosition();
    // Up and right: a corner room is open one way or the other, and the walls let the box slide.
    director->queueTouch(engine::EventTouch::EventCode::BEGAN, start + Vec2(300, 300));
    wait(0.5);
    EXPECT_EQ(maze->getAnimal()->getCurrent(0)->getAnimationName(), "xingzou");
    EXPECT_EQ(countStarting("effect loop animalwalk.mp3"), 1u);
    director->queueTouch(engine::EventTouch::EventCode::ENDED, start + Vec2(300, 300));
    frames(2);
    const b2Vec2 v = maze->getAnimalBody()->GetLinearVelocity();
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(maze->getAnimal()->getCurrent(0)->getAnimationName(), "daiji");
    const Vec2 stopped = maze->getAnimal()->getPosition();
    // It did walk, so the standstill checked next comes from the release and not from a wall.
    EXPECT_GT(stopped.distance(start), 20);
    wait(0.5);
    EXPECT_EQ(maze->getAnimal()->getPosition(), stopped);
}

// Random steering for a minute of game time never takes the body into a wall's circle, at any window
// size; the circles are a tile wide on screen wherever the map is drawn.
TEST_F(MapSceneTest, TheAnimalNeverPassesAWall) {
    for (const engine::Size window : {engine::Size(1024, 768), engine::Size(2048, 1536), engine::Size(800, 480)}) {
        SCOPED_TRACE(window.width);
        startMaze(window.width, window.height);
        // Chests start at 0. With 1 the random walk does not open them, and no popup stops the
        // steering.
        for (engine::Node* chest : chests()) {
            chest->setUserDataInt(1);
        }
        const float tileOnScreen = maze->getTiledMap()->getTileSize().width * maze->getTiledMap()->getScale();
        std::vector<b2Vec2> walls;
        float radius = 0;
        for (b2Body* body = maze->getWorld()->GetBodyList(); body; body = body->GetNext()) {
            // Static circles are the walls; bodies of another type or shape, such as the animal's
            // box, are passed over. The walls share one radius, so the last one read will do.
            if (body->GetType() == b2_staticBody && body->GetFixtureList()->GetType() == b2Shape::e_circle) {
                walls.push_back(body->GetPosition());
                radius = body->GetFixtureList()->GetShape()->m_radius;
            }
        }
        ASSERT_EQ(static_cast<int>(walls.size()), maze->getWallCount());
        ASSERT_GT(walls.size(), 100u);
        EXPECT_NEAR(radius * MapScene::kPointsPerMetre, tileOnScreen, 0.01f);

        // Seeded after the set-up, so that the steering points are the same in each run.
        engine::Random::getInstance().seed(5);
        auto finger = new engine::Touch();
        finger->setTouchInfo(0, maze->getAnimal()->getPosition());
        maze->onTouchBeganVirtual(finger);
        const float bodyHalf = 0.5f * GameOther::getWindowSmallScale();
        float closest = 1e9f;
        float travelled = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (frame % 20 == 0) {
                finger->setTouchInfo(0, Vec2(static_cast<float>(engine::randomReal(0, window.width)),
                                             static_cast<float>(engine::randomReal(0, window.height))));
                maze->onTouchMovedVirtual(finger);
            }
            const b2Vec2 before = maze->getAnimalBody()->GetPosition();
            frames(1);
            const b2Vec2 p = maze->getAnimalBody()->GetPosition();
            travelled += (p - before).Length();
            for (const b2Vec2& wall : walls) {
                // How far the box's side is from the circle's centre, along the nearer axis.
                const float gap = std::max(std::fabs(p.x - wall.x), std::fabs(p.y - wall.y));
                // Half the box's side is taken off to measure from its edge: a centre 1.2 and 0.4
                // away with a half side of 0.5 leaves 1.2 - 0.5 = 0.7.
                closest = std::min(closest, gap - bodyHalf);
            }
        }
        maze->onTouchEndedVirtual(finger);
        finger->release();
        // A box touching a circle corner-first is still radius / sqrt(2) away on that axis; less Box2D's slop.
        EXPECT_GT(closest, radius * 0.7f - 0.02f);
        // It did go places: more than ten rooms' widths in the minute.
        EXPECT_GT(travelled * MapScene::kPointsPerMetre, 10 * 5 * tileOnScreen);
        app.reset();
    }
}

TEST_F(MapSceneTest, TheSecondChestHoldsTheOppositeOfTheFirst) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        startMaze();
        engine::Random::getInstance().seed(seed);
        const std::vector<engine::Node*> found = chests();
        ASSERT_EQ(found.size(), 2u);
        walkOnto(found[0]);
        wait(3.5);
        const int first = maze->getLastChestResult();
        ASSERT_TRUE(first == 0 || first == 1);
        // 1 means the tool was in it, and the radar comes with the tool.
        EXPECT_EQ(maze->getRadar() != nullptr, first == 1);
        closePopups();
        EXPECT_TRUE(handOvers().mazeTakesTouches);
        walkOnto(found[1]);
        wait(3.5);
        // The first result is 0 or 1, so 1 - first is the other one; whichever came first, the
        // radar is there after two chests.
        EXPECT_EQ(maze->getLastChestResult(), 1 - first);
        EXPECT_NE(maze->getRadar(), nullptr);
        app.reset();
    }
}

TEST_F(MapSceneTest, TheDoorHintShowsOncePerStayAndTheRightKind) {
    startMaze();
    engine::Node* door = maze->getMazeNode()->getChildByName("door_3");
    auto countKind = [this](int kind) {
        int n = 0;
        for (UI_alert* popup : popups()) {
            n += popup->getType() == kind ? 1 : 0;
        }
        return n;
    };
    auto atDoor = [&] {
        // 40 points below the door's position counts as standing at it; 300 to the left, further
        // down, counts as gone.
        placeFeetAt(door->getPosition() + Vec2(0, -40));
        wait(0.5);
    };
    atDoor();
    // Without the tool the door shows kFruitHint2; with the tool but one fruit of two it shows
    // kFruitHint.
    EXPECT_EQ(countKind(UI_alert::kFruitHint2), 1);
    closePopups();

    takeTool();
    ASSERT_NE(maze->getRadar(), nullptr);
    walkOnto(child("shuiguo1"));
    EXPECT_EQ(maze->getFruitsFound(), 1);
    wait(2.5);
    EXPECT_TRUE(handOvers().mazeTakesTouches);

    atDoor();
    wait(1);
    EXPECT_EQ(countKind(UI_alert::kFruitHint), 1);
    // The flag stays up until the animal leaves the door, not just until the popup closes; that
    // goes with the rule of one hint in one stay.
    EXPECT_TRUE(maze->isDoorAlertShown());
    closePopups();
    atDoor();
    EXPECT_TRUE(popups().empty()) << "still the same stay";
    placeFeetAt(door->getPosition() + Vec2(-300, -40));
    wait(0.5);
    EXPECT_FALSE(maze->isDoorAlertShown());
    atDoor();
    EXPECT_EQ(countKind(UI_alert::kFruitHint), 1) << "a fresh stay shows it again";
}

TEST_F(MapSceneTest, TheRadarBlinksFasterNearTheFruit) {
    startMaze();
    takeTool();
    ASSERT_NE(maze->getRadar(), nullptr);
    engine::Node* fruit = child("shuiguo1");
    struct Case {
        float distance;
        const char* picture;
        double period;
        int tag;
    };
    // 600 is still in the slowest band and 599 in the next; the other distances lie just inside
    // theirs. The action's tag is the band's number, counted down to 0 next to the fruit.
    for (const Case& c : {Case{600, "guang1_leida.png", 1.6, 4}, Case{599, "guang2_leida.png", 1.2, 3},
                          Case{399, "guang3_leida.png", 0.8, 2}, Case{199, "guang4_leida.png", 0.4, 1},
                          Case{59, "guang5_leida.png", 0.1, 0}}) {
        SCOPED_TRACE(c.distance);
        // Along whichever axis keeps the point on the design screen.
        const Vec2 p = fruit->getPosition();
        const Vec2 away = p.x + c.distance <= 1024  ? Vec2(c.distance, 0)
                          : p.x - c.distance >= 0   ? Vec2(-c.distance, 0)
                          : p.y + c.distance <= 768 ? Vec2(0, c.distance)
                                                    : Vec2(0, -c.distance);
        placeFeetAt(p + away);
        engine::Sprite* radar = maze->getRadar();
        EXPECT_EQ(radar->getImageName(), c.picture);
        auto* blink = dynamic_cast<engine::RepeatForever*>(radar->getActionByTag(c.tag));
        ASSERT_NE(blink, nullptr);
        // The repeated action lasts two periods, so a period of 1.6 gives an inner action of 3.2
        // s.
        EXPECT_NEAR(dynamic_cast<engine::ActionInterval*>(blink->getInnerAction())->getDuration(), 2 * c.period, 1e-6);
    }
    // The sound loop is started once and goes on through the changes of band; a start for each
    // would lay one loop over another.
    EXPECT_EQ(countStarting("effect loop radar.mp3"), 1u);
}

// The needle, drawn pointing right, turns clockwise towards the fruit from above the animal's head.
TEST_F(MapSceneTest, TheNeedlePointsAtTheFruitSought) {
    startMaze();
    takeTool();
    engine::Node* needle = maze->getAnimal()->getChildByTag(MapScene::kTagNeedle);
    ASSERT_NE(needle, nullptr);
    const Vec2 t = child("shuiguo1")->getPosition();
    const Vec2 head(0, 50);
    int tried = 0;
    struct Case {
        Vec2 fromFruit;
        float degrees;
    };
    for (const Case& c :
         {Case{Vec2(-160, 0), 0}, Case{Vec2(160, 0), 180}, Case{Vec2(0, -160), -90}, Case{Vec2(0, 160), 90}}) {
        const Vec2 p = t + c.fromFruit;
        if (p.x < 40 || p.x > 980 || p.y < 128 || p.y > 576) {
            continue;  // off the maze for this fruit
        }
        SCOPED_TRACE(c.degrees);
        ++tried;
        // The needle is measured from a point 50 above the feet, so the feet go 50 below p. From
        // 160 under the fruit it has to point up, which is -90 as positive turns are clockwise.
        placeFeetAt(p - head);
        // Folds full turns away, so 270 against -90 counts as 0 off.
        const float turned = std::remainder(needle->getRotation() - c.degrees, 360.0f);
        EXPECT_NEAR(turned, 0, 6);
    }
    // Keeps the test from passing with next to nothing measured, should the fruit's place rule the
    // points out.
    EXPECT_GE(tried, 2);
}

TEST_F(MapSceneTest, BothFruitsOpenTheDoorAndTheAnimalWalksIn) {
    startMaze();
    takeTool();
    walkOnto(child("shuiguo1"));
    wait(2.5);
    walkOnto(child("shuiguo2"));
    EXPECT_EQ(maze->getFruitsFound(), 2);
    wait(2.5);
    // Nothing is left to seek after the second fruit, so the radar and the needle go.
    EXPECT_EQ(maze->getRadar(), nullptr);
    EXPECT_EQ(maze->getAnimal()->getChildByTag(MapScene::kTagNeedle), nullptr);
    engine::Node* door = maze->getMazeNode()->getChildByName("door_3");
    engine::Node* left = maze->getMazeNode()->getChildByName("door_1");
    const Vec2 leftClosed = left->getPosition();
    placeFeetAt(door->getPosition() + Vec2(0, -40));
    // Touches are already closed one frame after the door is reached, so the player cannot steer
    // during the walk in.
    EXPECT_FALSE(handOvers().mazeTakesTouches);
    const Vec2 from = maze->getAnimal()->getPosition();
    wait(1);
    EXPECT_LT(left->getPositionX(), leftClosed.x);
    // Half-way: the animal has left its body behind and is on its way to the door.
    const Vec2 target = left->getParent()->convertToWorldSpace(leftClosed) + Vec2(50, 20);
    const Vec2 now = maze->getAnimal()->getPosition();
    EXPECT_LT(now.distance(target), from.distance(target) - 1);
    EXPECT_GT(now.distance(from), 1);
    wait(1.2);
    EXPECT_NEAR(maze->getAnimal()->getPosition().distance(target), 0, 0.5f);
    EXPECT_EQ(countStarting("effect play praise3.mp3"), 1u);
}

// Once the walk home began, touches handed back (a popup closing, the cheer over a fruit ending)
// neither steer nor open the door a second time: one walk, one result.
TEST_F(MapSceneTest, TheWalkHomeHappensOnce) {
    startMaze();
    takeTool();
    walkOnto(child("shuiguo1"));
    wait(2.5);
    walkOnto(child("shuiguo2"));
    wait(2.5);
    placeFeetAt(maze->getMazeNode()->getChildByName("door_3")->getPosition() + Vec2(0, -40));
    ASSERT_FALSE(handOvers().mazeTakesTouches);
    // Does by hand what a closing popup does. If the walk did not itself block steering and the
    // door, this would let a second walk begin.
    handOvers().mazeTakesTouches = true;
    auto finger = new engine::Touch();
    finger->setTouchInfo(0, maze->getAnimal()->getPosition() + Vec2(100, 0));
    EXPECT_FALSE(maze->onTouchBeganVirtual(finger));
    finger->release();
    wait(6);
    EXPECT_EQ(countStarting("effect play praise3.mp3"), 1u);
    EXPECT_EQ(countStarting("effect play win.mp3"), 1u);
}

TEST_F(MapSceneTest, TheRatingFollowsTheTimeTaken) {
    struct Case {
        int seconds, experience;
    };
    // Up to and including 120 s gives 3, up to and including 300 s gives 2, and more gives 1.
    for (const Case& c : {Case{120, 3}, Case{121, 2}, Case{300, 2}, Case{301, 1}}) {
        SCOPED_TRACE(c.seconds);
        startMaze();
        maze->setElapsedSeconds(c.seconds);
        maze->showResult();
        // The panel comes between 2.4 and 2.6 s after showResult; the two checks stand on either
        // side.
        wait(2.4);
        EXPECT_EQ(maze->getResultLayer()->getChildByTag(MapScene::kTagResultPanel), nullptr);
        wait(0.2);
        EXPECT_NE(maze->getResultLayer()->getChildByTag(MapScene::kTagResultPanel), nullptr);
        EXPECT_EQ(GameData::getInstance()->expAdd, c.experience);
        app.reset();
        trace.clear();
    }
}

// A layout without the maze's nodes, and an animal that lost its compass, still play without a fault.
TEST_F(MapSceneTest, MissingLayoutPartsLeaveAPlayableMaze) {
    startMaze();
    takeTool();
    // Taken away before the first fruit, while the needle is still in use, so collecting both
    // fruits and clearing the radar must work without these nodes.
    for (int tag : {MapScene::kTagNeedle, MapScene::kTagDial}) {
        maze->getAnimal()->getChildByTag(tag)->removeFromParent();
    }
    walkOnto(child("shuiguo1"));
    EXPECT_EQ(maze->getFruitsFound(), 1);
    wait(2.5);
    walkOnto(child("shuiguo2"));
    wait(2.5);
    EXPECT_EQ(maze->getRadar(), nullptr);
    app.reset();

    // From here the test runs without the app: a bare scene holds a MapScene whose layout is an
    // empty node, so lookups by name find nothing.
    director->reset();
    director->setWinSize(engine::Size(1024, 768));
    engine::Scene* bare = engine::Scene::create();
    director->runWithScene(bare);
    MapScene* plain = MapScene::create();
    plain->setReaderUINode(engine::Node::create());
    bare->addChild(plain);
    wait(3.6);
    EXPECT_EQ(plain->getMazeNode(), nullptr);
    ASSERT_TRUE(plain->isStarted());
    auto finger = new engine::Touch();
    finger->setTouchInfo(0, plain->getAnimal()->getPosition() + Vec2(200, 200));
    EXPECT_TRUE(plain->onTouchBeganVirtual(finger));
    wait(1);
    plain->onTouchEndedVirtual(finger);
    finger->release();
    EXPECT_GT(plain->getAnimal()->getPositionX(), plain->getBornPoint().x);
}

// The back key while a hint is up leads to the street without the hint: it left with the house.
TEST_F(MapSceneTest, APopupLeavesWithTheHouse) {
    startMaze();
    placeFeetAt(maze->getMazeNode()->getChildByName("door_3")->getPosition() + Vec2(0, -40));
    wait(0.5);
    // The popup's sound shows that a hint was up; without it the empty list below would say
    // nothing.
    ASSERT_EQ(countStarting("effect play UIIn.mp3"), 1u);
    pressKey(engine::KeyCode::KEY_BACK);
    wait(4);
    ASSERT_EQ(GameScene::_houseIndex, houseStreetReturn);
    EXPECT_TRUE(popups().empty());
    // The hint left without being closed by a tap, so the touches have to be given back on the way
    // out.
    EXPECT_TRUE(handOvers().mazeTakesTouches);
}

}  // namespace
