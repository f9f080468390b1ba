// The maze's home door (its hints, opening it with both fruits, the walk in) and the result with fireworks.
#include <box2d/box2d.h>

#include "app/GameSoundManager.h"
#include "app/UI_alert.h"
#include "engine/actions/Actions.h"
#include "games/physics/MapScene.h"
#include "games/physics/MazeRules.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {
constexpr float kDoorSeconds = 0.5f;
constexpr float kShrinkSeconds = 1;
// Twice the shrinking time, so the animal is gone halfway along its path, while the result waits
// for the whole walk.
constexpr float kWalkInSeconds = 2;
constexpr float kFireworkInterval = 0.5f;
const engine::Vec2 kFireworks[] = {kDesignCentre, {258, 561}, {794.21f, 152}, {284.82f, 169}, {792.8f, 568}};
}  // namespace

void MapScene::checkDoor() {
    engine::Node* door = mazeNode ? mazeNode->getChildByName("door_3") : nullptr;
    // The test point is level with the probe and 50 above the animal's position, with a margin of
    // 30 around the door. Stepping out of that area arms the hint again.
    if (!door || !check(door, engine::Vec2(probe(0).x, animal->getPositionY() + 50), 30)) {
        doorAlertShown = false;
        return;
    }
    // This happens once per round: goHome makes takesTouches false, and update then no longer
    // calls checkDoor.
    if (fruitsFound >= 2) {
        goHome();
        return;
    }
    // The flag keeps a new popup from being stacked up on each frame that the animal stands at the
    // door.
    if (!doorAlertShown) {
        doorAlertShown = true;
        showDoorAlert(fruitsFound == 0 ? UI_alert::kFruitHint2 : UI_alert::kFruitHint);
    }
}

// The doors slide apart and the animal, no longer held by its body, walks in and shrinks away.
void MapScene::goHome() {
    handOvers().mazeTakesTouches = false;
    animalFollowsBody = false;
    stopAnimal();
    // mazeNode is used without a test, so call this only once checkDoor has found the door inside
    // it.
    engine::Node* left = mazeNode->getChildByName("door_1");
    engine::Node* right = mazeNode->getChildByName("door_2");
    // Without a left door the animal has nowhere to walk to and shrinks where it stands.
    engine::Vec2 inside = animal->getPosition();
    if (left) {
        // Taken before the door starts to slide, and in world space because the animal is a child
        // of the maze and not of the layout.
        inside = left->getParent()->convertToWorldSpace(left->getPosition()) + engine::Vec2(50, 20);
        // A door 120 wide moves 40 to the left, half its width less 20; the right one mirrors
        // this.
        left->runAction(engine::MoveBy::create(kDoorSeconds, engine::Vec2(-left->getContentSize().width / 2 + 20, 0)));
    }
    if (right) {
        right->runAction(engine::MoveBy::create(kDoorSeconds, engine::Vec2(right->getContentSize().width / 2 - 20, 0)));
    }
    animal->runAction(engine::Spawn::create(engine::ScaleTo::create(kShrinkSeconds, 0),
                                            engine::MoveTo::create(kWalkInSeconds, inside)));
    runAction(engine::Sequence::create(engine::DelayTime::create(kWalkInSeconds), engine::CallFunc::create([this] {
                                           if (homeEffect) {
                                               homeEffect->removeFromParent();
                                               // Cleared along with the removal, so that no pointer
                                               // to a removed node is kept.
                                               homeEffect = nullptr;
                                           }
                                           showResult();
                                       })));
}

void MapScene::showResult() {
    GameSoundManager::playEffect(kPraise3Sound);
    std::vector<engine::Action*> steps;
    for (const engine::Vec2& spot : kFireworks) {
        // The first firework starts at once and the others follow at 0.5 second steps, so with
        // five spots the result appears after 2.5 seconds.
        if (!steps.empty()) {
            steps.push_back(engine::DelayTime::create(kFireworkInterval));
        }
        steps.push_back(engine::CallFunc::create(
            [this, spot] { GameOther::create_particle(resultLayer, kFireworkEffect, spot, 1, ""); }));
    }
    steps.push_back(engine::DelayTime::create(kFireworkInterval));
    // Rated by the time it took to get home, not counting the fireworks.
    const int rating = maze::ratingForSeconds(elapsedSeconds);
    steps.push_back(engine::CallFunc::create([this, rating] { GameOther::show_result(resultLayer, rating); }));
    resultLayer->runAction(engine::Sequence::create(steps));
}
