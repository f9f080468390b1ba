// The maze's compass and radar: the needle points at the fruit still hidden, the light blinks faster near it.
#include <box2d/box2d.h>

#include <cmath>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"
#include "games/physics/MapScene.h"
#include "games/physics/MazeAssets.h"
#include "games/physics/MazeRules.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {
constexpr int kDigAnimation = 6;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void MapScene::leida() {
    if (!animal) {
        return;
    }
    engine::Node* target = nullptr;
    if (layoutVariant && fruitsFound < 2) {
        // The fruits are found in a fixed order: the second is neither pointed at nor counted
        // until the first has been dug up. After both there is no target.
        target = layoutVariant->getChildByName(fruitsFound == 0 ? "shuiguo1" : "shuiguo2");
    }
    engine::Node* root = layoutRoot();
    const engine::Vec2 head(animal->getPositionX(), animal->getPositionY() + 50);
    if (target) {
        // The point is converted to the root's space but the fruit's position is used as it is, so
        // the nodes between them must add no offset or scale for the angle and distance to hold.
        pointNeedle(target, root ? root->convertToNodeSpace(head) : head);
    }
    // Reached on the frame after the second find, since findFruit runs at the end of this method;
    // later calls find nothing left to remove.
    if (fruitsFound >= 2) {
        removeTool();
    }
    if (!radar || !target) {
        return;
    }
    const engine::Vec2 feet = root ? root->convertToNodeSpace(animal->getPosition()) : animal->getPosition();
    const float distance = feet.distance(target->getPosition());
    // Comes before findFruit, which silences the radar; in the other order the blink could start
    // the sound again after the find.
    blinkRadar(distance);
    // Nearness is tested twice: by the distance of the feet in the layout's space, and by the
    // probe in front of the animal against the fruit's rectangle.
    if (distance < maze::kFindDistance && target->getUserDataInt() != 1 &&
        check(target, probe(30 * animal->getScaleX()), static_cast<int>(maze::kFindDistance))) {
        findFruit(target);
    }
}

// A needle drawn pointing right turns clockwise to point from p at the target.
void MapScene::pointNeedle(engine::Node* target, const engine::Vec2& p) {
    engine::Node* needle = animal->getChildByTag(kTagNeedle);
    if (!needle) {
        return;
    }
    const engine::Vec2 t = target->getPosition();
    // Rotation is clockwise while y grows upwards, hence p.y - t.y. From (100, 100) a target at
    // (200, 0) gives 45, down to the right, and one at (100, 200) gives -90, straight up.
    needle->setRotation(static_cast<float>(std::atan2(p.y - t.y, t.x - p.x) * 180 / kPi));
}

void MapScene::removeTool() {
    for (int tag : {kTagDial, kTagNeedle}) {
        if (engine::Node* part = animal->getChildByTag(tag)) {
            part->removeFromParent();
        }
    }
    if (radar) {
        radar->removeFromParent();
        // The null is what stops leida from blinking a light that has been removed.
        radar = nullptr;
    }
}

void MapScene::blinkRadar(float distance) {
    const maze::RadarLevel level = maze::radarLevel(distance);
    const bool near = distance < maze::kFindDistance;
    // Silenced on any frame out of range, whereas the sound is started only when the level
    // changes.
    if (!near) {
        GameSoundManager::stopLoopEffect(kRadarSound);
    }
    // The action's tag records the level being shown. Restarting the blink on each frame would
    // keep it from getting through a single fade.
    if (radar->getActionByTag(level.tag)) {
        return;
    }
    // The old level's blink must go first, or two endless fades would drive the same opacity.
    radar->stopAllActions();
    radar->setTexture(level.picture);
    auto* blink = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(level.period), engine::FadeIn::create(level.period)));
    blink->setTag(level.tag);
    radar->runAction(blink);
    if (near) {
        GameSoundManager::playLoopEffect(kRadarSound);
    }
}

void MapScene::findFruit(engine::Node* target) {
    GameSoundManager::playEffect("findfruit.mp3");
    GameSoundManager::stopLoopEffect(kRadarSound);
    if (engine::Node* needle = animal->getChildByTag(kTagNeedle)) {
        // Out of sight for the 2 seconds of digging, although leida already turns it towards the
        // next target.
        needle->runAction(
            engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(2), engine::Show::create()));
    }
    target->setUserDataInt(1);
    handOvers().mazeTakesTouches = false;
    stopAnimal();
    // Played once with the idle queued behind it, because the listener set in initSprite waits for
    // this animation to complete before it returns the touches.
    animal->setAnimation(0, "batu", false);
    animal->addAnimation(0, "daiji", true);
    target->runAction(engine::Animate::create(GameOther::createAnimation(kDigAnimation)));

    const engine::Vec2 at = target->getParent()->convertToWorldSpace(target->getPosition());
    engine::Sprite* fruit = engine::Sprite::create("pingguo_migong.png");
    fruit->setPosition(at);
    fruit->setScale(0);
    addChild(fruit, 1);
    // The apple waits 1 second for the digging, then pops up, hops and shrinks away, 3 seconds in
    // all.
    fruit->runAction(engine::Sequence::create(
        engine::DelayTime::create(1),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.5, GameOther::getWindowSmallScale())),
        engine::DelayTime::create(0.5), engine::JumpBy::create(0.5, engine::Vec2(0, 100), 100, 1),
        engine::EaseBackIn::create(engine::ScaleTo::create(0.5, 0))));

    ++fruitsFound;
    engine::Node* door = mazeNode ? mazeNode->getChildByName("door_3") : nullptr;
    // Compared with exactly 2, so the effect at the door is made once; goHome removes it after the
    // walk.
    if (fruitsFound == 2 && door && layoutRoot()) {
        const engine::Vec2 spot =
            layoutRoot()->convertToNodeSpace(door->getParent()->convertToWorldSpace(door->getPosition()));
        homeEffect = GameOther::create_particle(layoutRoot(), "animalhome.plist", spot, 1, "");
    }
}
