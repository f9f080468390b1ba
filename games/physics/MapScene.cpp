/*
 * Builds one round of the maze and turns touches into the animal's velocity. onRun makes the
 * physics world first, then picks a map and a layout, then reads the walls and places the animal,
 * since the later steps need what the earlier ones leave. On each update the world steps, body
 * positions are copied to the nodes, and chests, door and radar are tested against them. Chest,
 * fruit and door events switch steering off through the shared flag handOvers().mazeTakesTouches,
 * together with animalFollowsBody for the walk home.
 */
#include "games/physics/MapScene.h"

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "games/physics/MazeRules.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {
// The world advances by this much per update call, whatever dt is: at 60 calls a second that makes
// 1.8 simulated seconds.
constexpr float kStepSeconds = 0.03f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr float kFeetBelowBody = 60;

// Indexed by mapIndex - 1, so there must be one spot for each map that onRun can draw.
const engine::Vec2 kDecorationSpot[] = {{512, 334}, {572, 334}, {512, 384}};
}  // namespace

MapScene* MapScene::create() { return engine::createAutoreleased<MapScene>(); }

// Defined here, where box2d.h is included, because the unique_ptr cannot delete a b2World that is
// only forward declared.
MapScene::~MapScene() = default;

void MapScene::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

// The maze's popups sit on the scene host, which outlives the house: they leave with it, or one
// left open would cover the next house and take all its touches.
void MapScene::onExit() {
    if (GameScene::gameScene) {
        // Gathered first and removed afterwards, because removing a child while walking the child
        // list would change the list under the loop.
        std::vector<engine::Node*> popups;
        for (engine::Node* child : GameScene::gameScene->getChildren()) {
            if (dynamic_cast<UI_alert*>(child)) {
                popups.push_back(child);
            }
        }
        for (engine::Node* popup : popups) {
            popup->removeFromParent();
        }
    }
    ButtonMediator::onExit();
}

engine::Node* MapScene::layoutRoot() const { return readerUINode; }

void MapScene::onRun() {
    // Steering stays off until the start timer set up in initSprite switches it on, 3.5 seconds
    // later.
    handOvers().mazeTakesTouches = false;
    doorAlertShown = false;
    started = false;
    fruitsFound = 0;
    lastChestResult = -1;
    radar = nullptr;
    homeEffect = nullptr;
    initBox2d();

    const float small = GameOther::getWindowSmallScale();
    const engine::Size& win = engine::Director::getInstance()->getWinSize();
    mapIndex = engine::randomInt(1, 3);
    tiledMap = engine::TMXTiledMap::create("migong" + std::to_string(mapIndex) + ".tmx");
    if (tiledMap) {
        addChild(tiledMap);
        // Scale and position must be final before initMap, which turns tile places into world
        // points for the walls and the born point.
        tiledMap->setScale(small);
        tiledMap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tiledMap->setPosition(win.width / 2, win.height / 2);
        // The map only supplies places; what the player sees is the layout's node with the same
        // name, shown below.
        tiledMap->setVisible(false);
    }

    // Drawn apart from the map, so three maps with three layouts give nine possible mazes.
    const int variant = engine::randomInt(1, 3);
    engine::Node* root = layoutRoot();
    mazeNode = root ? root->getChildByName("migong" + std::to_string(mapIndex)) : nullptr;
    layoutVariant = mazeNode ? mazeNode->getChildByName("buju" + std::to_string(variant)) : nullptr;
    if (mazeNode) {
        mazeNode->setVisible(true);
    }
    if (layoutVariant) {
        layoutVariant->setVisible(true);
        for (engine::Node* child : layoutVariant->getChildren()) {
            const std::string& name = child->getName();
            if (name.find("baoxiang") != std::string::npos || name.find("shuiguo") != std::string::npos) {
                // 0 marks a chest as unopened and a fruit as hidden; openChest and findFruit set
                // it to 1.
                child->setUserDataInt(0);
            }
        }
    }
    engine::logText("MapScene migong" + std::to_string(mapIndex) + " buju" + std::to_string(variant));
    if (root) {
        SpineNode* decoration = GameOther::create_skeleton(root, "huijia_ditu" + std::to_string(mapIndex), "daiji",
                                                           kDecorationSpot[mapIndex - 1], true);
        decoration->setScale(0.8f);
    }

    // Reads the born point as well as the walls, so it has to run before initSprite places the
    // animal there.
    initMap();
    initSprite();

    addChild(GameReaderManager::getNodeReaderFile(kEmptyLayout, "center", 0));
    SpineNode* foreground =
        GameOther::create_skeleton(this, "huijia_qianjing", "daiji", engine::Vec2(win.width / 2, win.height / 2), true);
    foreground->setScale(small);

    // Counting starts at set-up, so the 3.5 seconds before the animal can be steered are part of
    // the time that is rated.
    schedule([this](float dt) { jishiUpdate(dt); }, 1.0f, "jishiUpdate");
    if (MenuLayer::_backMenuSprite) {
        MenuLayer::_backMenuSprite->setVisible(false);
    }
    // Holds the fireworks and the result panel later on; tapResultPanel looks for the panel here
    // by its tag.
    resultLayer = GameReaderManager::getNodeReaderFile(kEmptyLayout, "center", 0);
    addChild(resultLayer);
}

void MapScene::jishiUpdate(float) { ++elapsedSeconds; }

// A popup closing or the cheer ending hands the touches back, but never once the walk home began.
bool MapScene::takesTouches() const { return handOvers().mazeTakesTouches && animalFollowsBody; }

// Frame step ----------------------------------------------------------------------------------------

void MapScene::update(float) {
    world->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    // Until the start the arrival action owns the animal's position, and copying the body's
    // position over it would fight that action.
    if (started) {
        syncBodies();
        checkChests();
    }
    // Asked after checkChests, since opening a chest switches touches off within the same frame.
    // While they are off the door hint is armed again, so an animal still at the door when they
    // return gets it once more.
    if (started && takesTouches()) {
        checkDoor();
    } else {
        doorAlertShown = false;
    }
    leida();
}

// The moving bodies carry their nodes, feet below the body; the walls never move.
void MapScene::syncBodies() {
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        auto* node = reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
        // The ground body carries no node, hence the null test. On the walk home the animal's own
        // move action sets its position instead.
        if (!node || body->GetType() == b2_staticBody || (node == animal && !animalFollowsBody)) {
            continue;
        }
        const b2Vec2 p = body->GetPosition();
        // A body at (10, 5) metres with a node scale of 0.3 puts the node at (320, 142): 160 less
        // 18 for the feet.
        node->setPosition(p.x * kPointsPerMetre, p.y * kPointsPerMetre - kFeetBelowBody * node->getScale());
    }
}

// The point in front of the animal's feet that touches chests and fruits (`up` × its x scale above).
engine::Vec2 MapScene::probe(float up) const {
    const engine::Vec2 p = animal->getPosition();
    const float sx = animal->getScaleX();
    // With an x scale of 0.3 the point lies 9 to the left of the position; a negative scale would
    // put it on the right.
    return engine::Vec2(p.x - 30 * sx, p.y + up);
}

bool MapScene::check(engine::Node* node, const engine::Vec2& point, int margin) const {
    return GameOther::getIsClickRectNode(node, point, margin, true);
}

// Steering ------------------------------------------------------------------------------------------

void MapScene::steerTowards(const engine::Vec2& finger) {
    const engine::Vec2 v = maze::steerVelocity(finger, animal->getPosition());
    // There is no gravity and no damping is set, so a finger held still keeps the animal going at
    // this velocity until it is set again or a wall changes it.
    animalBody->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void MapScene::stopAnimal() {
    animalBody->SetLinearVelocity(b2Vec2(0, 0));
    GameSoundManager::stopLoopEffect(kAnimalwalkSound);
}

void MapScene::playAnimal(const char* animation, bool loop) { animal->setAnimation(0, animation, loop); }

bool MapScene::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 l = touch->getLocation();
    touchVector = l;
    // Tested before takesTouches, which is false for good after the walk home and would swallow
    // the tap on the panel.
    if (resultLayer && resultLayer->getChildByTag(kTagResultPanel)) {
        tapResultPanel(l);
        return false;
    }
    if (!takesTouches()) {
        return false;
    }
    touching = true;
    touchVector = maze::clampSteer(l - animal->getPosition());
    playAnimal("xingzou", true);
    steerTowards(l);
    GameSoundManager::playLoopEffect(kAnimalwalkSound);
    return true;
}

void MapScene::tapResultPanel(const engine::Vec2& p) {
    engine::Node* panel = resultLayer->getChildByTag(kTagResultPanel);
    // A tap is ignored while the panel still runs an action, for instance while it is being
    // animated into place.
    if (panel->getNumberOfRunningActions() != 0 || !GameOther::getIsClickNode(panel, p, false, false)) {
        return;
    }
    GameOther::anniuEffect1(panel);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.25),
                                       engine::CallFunc::create([] { ADManager::showCBInterstial(); })));
}

void MapScene::onTouchMovedVirtual(engine::Touch* touch) {
    // A finger may still be down when a chest or a fruit halts the animal; without this test its
    // next move would set the body going again.
    if (!takesTouches()) {
        return;
    }
    touchVector = maze::clampSteer(touch->getLocation() - animal->getPosition());
    steerTowards(touch->getLocation());
}

void MapScene::onTouchEndedVirtual(engine::Touch*) {
    GameSoundManager::stopLoopEffect(kAnimalwalkSound);
    // After a find the digging animation must play to its end, because its completion gives the
    // touches back. Going idle here when the finger lifts would replace it and leave the maze
    // without steering.
    if (!takesTouches()) {
        return;
    }
    playAnimal("daiji", true);
    touching = false;
    animalBody->SetLinearVelocity(b2Vec2(0, 0));
}

// The maze picks nothing up; the drag hooks only look at the name.
void MapScene::onVirtualDropBegin(engine::Touch*) {
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}

void MapScene::onVirtualDropMove(engine::Touch*) {}

void MapScene::onVirtualDropEnd(engine::Touch*) {
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}
