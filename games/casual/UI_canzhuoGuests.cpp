// The table house's guests: the bell, the rabbit and the hedgehog arriving, the napkin guide, feeding.
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "games/casual/UI_canzhuo.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"
#include "state/SpineNode.h"

namespace {

// Brings the guests to the table and serves them. A first filling of the plates brings the bell
// down; ringing it, in the touch code, leads to animalIn, and the rabbit's landing starts the
// napkin guide and the napkin phase. A napkin dropped on either animal dresses both through
// dressBoth, and food dropped on one goes through feed, which brings up the next button from the
// third feeding. The steps are chained by action callbacks, and the _bell and _rabbit pointers
// double as marks that their arrival has already happened.
void playHappyThenIdle(SpineNode* animal) {
    animal->setAnimation(0, "gaoxing", false);
    animal->addAnimation(0, "daiji", true);
}

}  // namespace

// Every plate of the layout filled once: the bell drops onto the table, once only.
void UI_canzhuo::checkShiwuDone() {
    // serveOnPlate sets the plate's flag before it calls this, so the food just dropped already
    // counts. An empty list would pass the loop as if it were full.
    for (bool filled : _plateFilled) {
        if (!filled) {
            return;
        }
    }
    // Later rounds of food call this again with the flags still set; the pointer stops a second
    // bell.
    if (_bell || !readerUINode) {
        return;
    }
    const engine::Vec2 home(384, 400);
    _bell = GameOther::create_skeleton(readerUINode, "yaoling", "daiji", home, true);
    _bell->setUserDataInt(kBellCame);
    // The drop starts 100 to the right of home and the bell's own height above it: a bell 300 high
    // starts at (484, 700) and slides down to (384, 400) in half a second.
    _bell->setPosition(484, 400 + _bell->getBoundingBox().size.height);
    // The hint hand points at the same area that ringBell tests for the tap, and comes only after
    // the bell has landed.
    engine::Node* area = layoutChild("lingdangquyu");
    _bell->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.5f, home), engine::CallFunc::create([this, area] {
                                     const float scale = GameOther::getWindowSmallScale();
                                     GameOther::clickHandFunc(this, area, scale, scale, false);
                                 })));
}

void UI_canzhuo::animalIn() {
    engine::Node* stage = layoutChild("dongwudonghua");
    if (!stage || _rabbit) {
        return;
    }
    // The two start at opposite sides of the stage. The rabbit needs 2 + 0.5 seconds and the
    // hedgehog 3 + 0.5, so the rabbit is ready a second earlier.
    _rabbit = GameOther::create_skeleton(stage, "tuzi", "tiao", engine::Vec2(-200, 21), false);
    _rabbit->setAnimation(0, "tiao", true);
    _hedgehog = GameOther::create_skeleton(stage, "ciwei", "xingzou", engine::Vec2(1224, 21), false);
    _hedgehog->setAnimation(0, "xingzou", true);
    GameSoundManager::playLoopEffect(kAnimalwalkSound);

    SpineNode* rabbit = _rabbit;
    _rabbit->runAction(engine::Sequence::create(engine::MoveTo::create(2, engine::Vec2(75, 21)),
                                                engine::JumpBy::create(0.5f, engine::Vec2::ZERO, 200, 1),
                                                engine::CallFunc::create([this, rabbit] {
                                                    rabbit->setAnimation(0, "daiji", true);
                                                    // The napkin phase opens here, while the hedgehog is
                                                    // still walking in.
                                                    guideCanjin();
                                                })));
    SpineNode* hedgehog = _hedgehog;
    _hedgehog->runAction(engine::Sequence::create(engine::MoveTo::create(3, engine::Vec2(600, 51)),
                                                  engine::JumpBy::create(0.5f, engine::Vec2::ZERO, 200, 1),
                                                  engine::CallFunc::create([hedgehog] {
                                                      // The walking loop is shared by both animals, so it
                                                      // stops with the hedgehog, the later one to arrive.
                                                      GameSoundManager::stopLoopEffect(kAnimalwalkSound);
                                                      hedgehog->setAnimation(0, "daiji", true);
                                                  })));
}

// A hand carries the napkin from its place to the rabbit's mouth, over and over, until it is taken.
void UI_canzhuo::guideCanjin() {
    // Set before the checks below, so the napkin can be taken even when the guide cannot be shown.
    _phase = TablePhase::napkin;
    engine::Node* places = layoutChild("canjuweizhi1");
    engine::Node* napkinPlace = places ? places->getChildByName("canjin") : nullptr;
    engine::Node* root = readerUINode;
    if (!napkinPlace || !root || !_rabbit) {
        return;
    }
    // The hand is a child of the root, so both ends of its path go through world space into the
    // root's space.
    const engine::Vec2 home = root->convertToNodeSpace(places->convertToWorldSpace(napkinPlace->getPosition()));
    const engine::Vec2 target = root->convertToNodeSpace(mouthOf(_rabbit));
    engine::Sprite* hand = engine::Sprite::create(kOpenHandPicture);
    hand->setPosition(home);
    hand->setAnchorPoint(engine::Vec2(0.1f, 0.9f));
    hand->setOpacity(0);
    root->addChild(hand, 101, kTagGuideHand);
    auto press = [hand, root] {
        hand->setTexture(kPressedHandPicture);
        const engine::Vec2 at = hand->getPosition() - engine::Vec2(10, 15);
        // The ripple hangs on the root and not on the hand, so removing the hand does not remove
        // it; its tag lets pickNapkin find it.
        if (engine::Node* ripple =
                GameOther::create_particle(root, kHandRipple, at, 1 / GameOther::getWindowSmallScale(), "")) {
            ripple->setTag(kTagGuideRipple);
        }
    };
    // One round lasts 0.2 + 0.2 + 0.5 + 0.2 + 2 = 3.1 seconds. The hand goes back to its start
    // while faded out.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.2f), engine::CallFunc::create(press), engine::DelayTime::create(0.2f),
        engine::MoveTo::create(0.5f, target), engine::CallFunc::create([hand] { hand->setTexture(kOpenHandPicture); }),
        engine::FadeOut::create(0.2f), engine::Place::create(home), engine::DelayTime::create(2))));
}

// The world position of the bone that carries the animal's mouth slot.
engine::Vec2 UI_canzhuo::mouthOf(SpineNode* animal) const {
    const std::string slot = animal == _hedgehog ? "ciwei_zui1" : "tuzi_zui1";
    if (engine::Slot* found = animal->findSlot(slot)) {
        return animal->convertToWorldSpace(found->getBone().getWorldPosition());
    }
    return animal->convertToWorldSpace(engine::Vec2::ZERO);
}

void UI_canzhuo::feed(SpineNode* animal) {
    praise();
    ++_feedCount;
    // The first two feedings leave the button alone; the third and later ones reveal it if it is
    // still hidden.
    if (_feedCount > 2 && MenuLayer::_backMenuSprite && !MenuLayer::_backMenuSprite->isVisible()) {
        revealNextButton();
    }
    engine::Node* food = _drag.food;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(food)) {
        engine::Sprite* clone = GameOther::cloneSprite(sprite);
        addChild(clone);
        clone->setScale(GameOther::getWindowSmallScale());
        clone->setPosition(convertToNodeSpace(food->getParent()->convertToWorldSpace(food->getPosition())));
        // The mouth is looked up once, at the drop; the flight does not follow an animal that
        // moves meanwhile.
        const engine::Vec2 mouth = convertToNodeSpace(mouthOf(animal));
        clone->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 0), engine::MoveTo::create(0.3f, mouth)),
            engine::CallFunc::create([animal] {
                GameSoundManager::playEffect("animaleat.mp3");
                animal->setAnimation(0, "chidongxi", false);
                animal->addAnimation(0, "gaoxing", false);
                animal->addAnimation(0, "daiji", true);
            }),
            engine::RemoveSelf::create()));
    }
    // The food is hidden, not removed, so it stays the plate's child until flyClone lays a new
    // picture there.
    food->setVisible(false);
}

void UI_canzhuo::dressBoth() {
    // layOnTable stores the napkin's variant plus one, so variant 1 gives skin "pifu2".
    const std::string skin = "pifu" + std::to_string(_napkinSkin);
    GameOther::replacementParts(_rabbit, skin, {"tuzicanjin1"});
    if (_rabbit) {
        playHappyThenIdle(_rabbit);
    }
    GameOther::replacementParts(_hedgehog, skin, {"ciweicanjin1"});
    if (_hedgehog) {
        playHappyThenIdle(_hedgehog);
    }
}

// The menu's next button pops in again, keeping its picture, and the menu takes touches.
void UI_canzhuo::revealNextButton() {
    // Without a scene or menu layer only the unlock is skipped; the button still pops in.
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->unlock();
    }
    MenuLayer::popInNextButton();
}
