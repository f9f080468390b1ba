// The maze's chests: opening one, the compass-and-radar tool it may hold, and the empty-chest panel.
#include <box2d/box2d.h>

#include <string>

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/UI_alert.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "games/physics/MapScene.h"
#include "games/physics/MazeAssets.h"
#include "games/physics/MazeRules.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {

// The popup of a kind over the whole house (the scene host when there is one).
void showPopup(engine::Node* fallback, int kind) {
    // create() takes no argument, so the kind has to be in the static before the popup is made.
    UI_alert::type = kind;
    // Without a scene host the popup becomes a child of the maze itself.
    engine::Node* parent = GameScene::gameScene ? static_cast<engine::Node*>(GameScene::gameScene) : fallback;
    parent->addChild(UI_alert::create(), UI_alert::kChainedZOrder);
}

engine::Vec2 worldPosition(engine::Node* node) {
    // A position is given in the parent's space, so the parent converts it; a node without a
    // parent is taken to be in world space already.
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

void MapScene::checkChests() {
    if (!layoutVariant) {
        return;
    }
    const engine::Vec2 p = probe(30 * animal->getScaleX());
    for (engine::Node* chest : layoutVariant->getChildren()) {
        // Chests and fruits share this parent and the same 0 or 1 mark, so the name is what tells
        // them apart.
        if (chest->getUserDataInt() == 1 || chest->getName().find("baoxiang") == std::string::npos ||
            !GameOther::getIsClickRectNode(chest, p, 1, false)) {
            continue;
        }
        openChest(chest);
    }
}

void MapScene::openChest(engine::Node* chest) {
    playAnimal("daiji", true);
    // Steering comes back by one of two ways: the empty-chest panel's last steps, or the treasure
    // popup that follows the tool's flight.
    handOvers().mazeTakesTouches = false;
    stopAnimal();
    // Marked at once, not when the pulse ends, because checkChests runs again next frame with the
    // animal still in front of the chest.
    chest->setUserDataInt(1);
    // One pulse lasts 0.6 seconds and two are run, so the reward comes 1.2 seconds after the touch
    // and the chest is hidden 0.5 seconds later.
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.3, 1.1f), engine::ScaleTo::create(0.3, 1));
    chest->runAction(engine::Sequence::create(engine::Repeat::create(pulse, 2), engine::CallFunc::create([this, chest] {
                                                  if (auto* sprite = dynamic_cast<engine::Sprite*>(chest)) {
                                                      sprite->setTexture("_baoxiang.png");
                                                  }
                                                  reward(chest);
                                              }),
                                              engine::DelayTime::create(0.5), engine::Hide::create()));
}

void MapScene::reward(engine::Node* chest) {
    // The previous result goes in to choose the next one; -1 means that no chest has been opened
    // in this round.
    const int result = maze::nextChestResult(lastChestResult);
    lastChestResult = result;
    chest->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeOut::create(0.5)));
    // A result of 1 is the only one that gives the tool; any other value shows the empty chest.
    if (result == 1) {
        GameSoundManager::playEffect("truebox.mp3");
        showTool(chest);
    } else {
        GameSoundManager::playEffect("falsebox.mp3");
        kongxiangzi();
    }
}

// The dial and the needle rise from the chest and fly onto the animal.
void MapScene::showTool(engine::Node* chest) {
    const float small = GameOther::getWindowSmallScale();
    const float rootScale = layoutRoot() ? layoutRoot()->getScale() : small;
    const engine::Vec2 from = worldPosition(chest);
    // The flight ends above the animal by the height of its bounding box, the same spot where
    // carryTool then attaches the parts.
    const engine::Vec2 onto(animal->getPositionX(), animal->getPositionY() + animal->getBoundingBox().size.height);
    // These parts are children of the maze, so the animal's scale is multiplied in by hand. With a
    // window scale of 1 and an animal scale of 0.3 this gives 0.75, which matches a child of the
    // animal scaled 2.5.
    const float carried = (2 / small + 0.5f) * animal->getScale();
    for (const char* picture : {kBiaopanZhinanzhenPicture, kZhenZhinanzhenPicture}) {
        engine::Sprite* part = engine::Sprite::create(picture);
        part->setPosition(from);
        part->setScale(0);
        addChild(part);
        std::vector<engine::Action*> steps = {
            engine::EaseBackOut::create(engine::ScaleTo::create(0.5, rootScale)), engine::DelayTime::create(1),
            engine::Spawn::create(engine::MoveTo::create(0.3, onto), engine::ScaleTo::create(0.3, carried)),
            engine::Hide::create()};
        // Only the needle ends with the call, so the tool is attached once. Both parts fly for the
        // same 1.8 seconds, so the dial has arrived as well.
        if (std::string(picture) == kZhenZhinanzhenPicture) {
            steps.push_back(engine::CallFunc::create([this] { carryTool(); }));
        }
        part->runAction(engine::Sequence::create(steps));
    }
}

// The animal carries the dial, the needle and the radar light from now on.
void MapScene::carryTool() {
    const float scale = 2 / GameOther::getWindowSmallScale() + 0.5f;
    // Divided by the scale because the spot is in the animal's own space: a box 90 high at scale
    // 0.3 gives 300, which is drawn 90 above its position.
    const engine::Vec2 spot(0, animal->getBoundingBox().size.height / animal->getScale());
    engine::Sprite* dial = engine::Sprite::create(kBiaopanZhinanzhenPicture);
    dial->setTag(kTagDial);
    engine::Sprite* needle = engine::Sprite::create(kZhenZhinanzhenPicture);
    needle->setTag(kTagNeedle);
    // leida returns early while this is null, so no fruit can be found before a chest has given
    // the tool.
    radar = engine::Sprite::create(kGuang1LeidaPicture);
    for (engine::Sprite* part : {dial, needle, radar}) {
        part->setScale(scale);
        part->setPosition(spot);
        animal->addChild(part);
    }
    showPopup(this, UI_alert::kTreasure);
}

void MapScene::kongxiangzi() {
    engine::Node* alert = GameReaderManager::getNodeReaderFile(kAlertLayout, "center", 0);
    addChild(alert);
    // If the panel is missing only the pop-in and smoke are skipped; the sequence on the alert
    // below still runs and returns the touches.
    if (engine::Node* panel = GameReaderManager::getNodeFromParent(alert, "baoxiangkong")) {
        panel->setScale(0);
        panel->setVisible(true);
        panel->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1)));
        panel->runAction(engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create([panel] {
                                                      // The smoke rises from the marker node, or from the
                                                      // panel's origin when the layout has none.
                                                      engine::Node* spot = panel->getChildByName("qiti_migong");
                                                      const engine::Vec2 at =
                                                          spot ? spot->getPosition() : engine::Vec2();
                                                      GameOther::create_particle(panel, "onesmoke.plist", at, 1, "");
                                                  })));
    }
    // The touches return 2.3 seconds after the panel appears, and before the removal, which ends
    // the alert and the actions it runs.
    alert->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::ScaleTo::create(0.3, 0),
                                              engine::CallFunc::create([] { handOvers().mazeTakesTouches = true; }),
                                              engine::RemoveSelf::create()));
}

void MapScene::showDoorAlert(int kind) { showPopup(this, kind); }
