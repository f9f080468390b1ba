// The maze's physics: the world, the wall circles read from the tile map, and the animal with its body.
#include <box2d/box2d.h>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "games/physics/MapScene.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {
constexpr float kAnimalScale = 0.3f;
// Has to match the offset in syncBodies, or the animal would jump up or down when the body takes
// over.
constexpr float kFeetBelowBody = 60;
// The animal waits out of sight for 2.5 seconds and slides in until 3.0, when the updates begin;
// steering starts at 3.5.
constexpr float kArriveDelay = 2.5f;
constexpr float kArriveSeconds = 0.5f;
constexpr float kUpdateDelay = 3.0f;
constexpr float kStartDelay = 3.5f;
}  // namespace

void MapScene::initBox2d() {
    // Gravity is zero because the maze is seen from above: the animal moves only by the velocity
    // that steering gives it.
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    b2BodyDef groundDef;
    groundBody = world->CreateBody(&groundDef);
    const float width = engine::Director::getInstance()->getWinSize().width;
    b2EdgeShape edge;
    // The edge runs along the bottom of the window and one window width beyond each side: 960
    // points give -30 to 60 metres.
    edge.SetTwoSided(b2Vec2(-width / kPointsPerMetre, 0), b2Vec2(2 * width / kPointsPerMetre, 0));
    groundBody->CreateFixture(&edge, 0);
}

void MapScene::initMap() {
    // Without a map there are no walls and the born point keeps its value; the animal is still
    // created.
    if (!tiledMap) {
        return;
    }
    for (engine::TMXLayer* layer : tiledMap->getLayers()) {
        const engine::Size size = layer->getLayerSize();
        for (int x = 0; x < static_cast<int>(size.width); ++x) {
            for (int y = 0; y < static_cast<int>(size.height); ++y) {
                const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
                engine::Sprite* tile = layer->getTileAt(cell);
                if (!tile) {
                    continue;
                }
                // Set before any point is taken, because the anchor is part of the transform that
                // convertToWorldSpace applies.
                tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                const engine::PlistValue& properties = tiledMap->getPropertiesForGID(layer->getTileGIDAt(cell));
                // A tile without properties is neither a wall nor the born point.
                if (!properties.isDict()) {
                    continue;
                }
                // Either key makes a wall, whatever its value, and a wall tile is not looked at as
                // a born point.
                const char* wallName = properties.has("wall") ? "wall" : properties.has("qiang") ? "qiang" : nullptr;
                if (wallName) {
                    tile->setName(wallName);
                    tile->setTag(kTagWall);
                    addBodyToWorld(tile, b2_staticBody, 1.0f);
                    ++wallCount;
                } else if (properties.has("bornPoint")) {
                    const engine::Size& tileSize = tile->getContentSize();
                    // If several tiles carry the property, the last one visited wins.
                    bornPoint = tile->convertToWorldSpace(engine::Vec2(tileSize.width / 2, tileSize.height / 2));
                }
            }
        }
    }
}

// The radius follows the scale of the node's parents as the position does, so the walls keep their
// thickness in points at every window size.
b2Body* MapScene::addBodyToWorld(engine::Node* node, int bodyType, float radiusFactor) {
    // -1 is a marker and not a size: it picks the node's own scale as the factor.
    const float factor = radiusFactor == -1 ? node->getScale() : radiusFactor;
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const float parentScale = node->getParent() ? GameOther::getNodeToParentScale(node->getParent()).x : 1;
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(bodyType);
    def.position.Set(centre.x / kPointsPerMetre, centre.y / kPointsPerMetre);
    // The link goes both ways: syncBodies finds the node through the body, and the node keeps the
    // body as its user data.
    def.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = world->CreateBody(&def);
    node->setUserData(body);
    b2CircleShape circle;
    // A wall tile 32 wide under a parent scale of 0.5 gets a radius of 0.5 metres, 16 points. That
    // is a full tile width on screen, so the circles of neighbouring tiles overlap and leave no
    // gap.
    circle.m_radius = factor * size.width * parentScale / kPointsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    // Box2D mixes friction as the root of the product, so zero here cancels the animal's 0.3 and
    // it slides along walls instead of sticking.
    fixture.friction = 0;
    fixture.restitution = 0;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    // Box2D copies the shape, so the circle on the stack may go out of scope afterwards.
    body->CreateFixture(&fixture);
    return body;
}

void MapScene::initSprite() {
    animalIsRabbit = engine::randomInt(0, 1) == 0;
    const float small = GameOther::getWindowSmallScale();
    animal = GameOther::create_skeleton(this, animalIsRabbit ? "tuzi1" : "ciwei1", "daiji", bornPoint, false);
    animal->setAnimation(0, "daiji", true);
    // The cheer's end gives the touches back (the entry that ended: the idle after it is current by now).
    animal->setCompleteListener([](engine::TrackEntry* entry) {
        if (entry && entry->getAnimationName() == "batu") {
            handOvers().mazeTakesTouches = true;
        }
    });
    const float scale = small * kAnimalScale;
    animal->setScale(scale);
    const engine::Vec2 spot(bornPoint.x, bornPoint.y - kFeetBelowBody * scale);
    animal->setPosition(spot);
    // Applies the pose before the bounding box is read for the width on the next line.
    animal->update(0);
    // Moved left by its own width to wait outside the window; the height is already that of the
    // resting spot, so the arrival is a level slide.
    animal->setPositionX(-animal->getBoundingBox().size.width);
    animal->setVisible(false);
    animal->runAction(
        engine::Sequence::create(engine::DelayTime::create(kArriveDelay), engine::Show::create(),
                                 engine::EaseBackOut::create(engine::MoveTo::create(kArriveSeconds, spot))));
    scheduleOnce([this](float) { scheduleUpdate(); }, kUpdateDelay, "startUpdate");
    scheduleOnce(
        [this](float) {
            started = true;
            handOvers().mazeTakesTouches = true;
        },
        kStartDelay, "startTouches");

    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The body waits at the born point from the start, while the node is still outside the window
    // and comes to it.
    def.position.Set(bornPoint.x / kPointsPerMetre, bornPoint.y / kPointsPerMetre);
    // Bumping into round walls would otherwise turn the box, and its corners would catch at
    // changing angles.
    def.fixedRotation = true;
    // Cast to Node first because syncBodies reads the number back as a Node pointer, and the
    // address must be that of the same base.
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(animal));
    animalBody = world->CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes: at a window scale of 1 the box is 1 metre square, 32 points, and
    // it shrinks with the window as the walls do.
    box.SetAsBox(small * 0.5f, small * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.3f;
    fixture.restitution = 0;
    fixture.density = 1;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    animalBody->CreateFixture(&fixture);
}
