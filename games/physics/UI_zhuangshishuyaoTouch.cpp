// The corset decoration's touches: picking an item from a box, applying it on the corset, dropping it, the camera.
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HouseType.h"
#include "app/MenuLayer.h"
#include "app/PrintScreen.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "games/physics/UI_zhuangshishuyao.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"

namespace {

constexpr int kDragging = 1;
constexpr float kResultLoadingDelay = 1.0f;

}  // namespace

// Returns true only when an item was picked up; the move and end handlers build on the box and
// variant set there.
bool UI_zhuangshishuyao::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 l = touch->getLocation();
    // The panel is asked before active is tested, because showResult() has already cleared active
    // when the panel is up; the other order would leave it deaf to taps.
    if (tapResultPanel(l) || !active) {
        return false;
    }
    engine::Node* camera = layoutChild("cam_shuyao");
    // While the camera shows, it takes over all touches, hit or miss, so the corset can no longer
    // be changed.
    if (camera && camera->isVisible()) {
        if (GameOther::getIsClickNode(camera, l, false, false)) {
            GameSoundManager::playEffect(kCameraSound);
            PrintScreen::openForAlbum();
        }
        return false;
    }
    return pickUp(l);
}

// Returns true whenever the panel exists, even if the tap missed it or it is still animating, so
// no touch reaches the game behind it. Only a hit on a resting panel leaves for the street.
bool UI_zhuangshishuyao::tapResultPanel(const engine::Vec2& l) {
    engine::Node* panel = readerUINode ? readerUINode->getChildByTag(kTagResultPanel) : nullptr;
    if (!panel) {
        return false;
    }
    if (panel->getNumberOfRunningActions() == 0 && GameOther::getIsClickNode(panel, l, false, false)) {
        GameOther::anniuEffect1(panel);
        GameScene::setLoading(GameScene::gameScene, houseStreetReturn, kResultLoadingDelay, false);
    }
    return true;
}

// Where the held item shows 50 points above the finger, in its item node's space.
engine::Vec2 UI_zhuangshishuyao::aboveFinger(int b, const engine::Vec2& l) const {
    engine::Node* owner = box(b);
    const engine::Vec2 finger = readerUINode->convertToNodeSpace(l);
    const engine::Vec2 first = owner->getChildren().front()->getPosition();
    return finger - owner->getPosition() - first + engine::Vec2(0, kHeldAbove);
}

// Tries the boxes from 0 to 3 and takes the first one hit. The touch target is the box's first
// child, not the item, so a small item is as easy to grab as a large one.
bool UI_zhuangshishuyao::pickUp(const engine::Vec2& l) {
    for (int b = 0; b < kBoxes; ++b) {
        engine::Node* items = boxItems[static_cast<size_t>(b)];
        engine::Node* owner = items ? items->getParent() : nullptr;
        if (!owner || owner->getChildren().empty() ||
            !GameOther::getIsClickNode(owner->getChildren().front(), l, false, false)) {
            continue;
        }
        const int v = variants[static_cast<size_t>(b)];
        // The variant number can run past the children the layout really has; there is then
        // nothing to take.
        if (v >= static_cast<int>(items->getChildren().size())) {
            return false;
        }
        GameSoundManager::playEffect(kNaqiwupinSound);
        heldBox = b;
        heldVariant = v;
        heldItem = items->getChildren().at(static_cast<size_t>(v));
        heldItem->setUserDataFloat(static_cast<float>(b));
        engine::Vec2& home = homes[static_cast<size_t>(b)];
        // Recorded once per box and shared by all its variants, so it has to be read before the
        // item is moved.
        if (home == engine::Vec2(-1, -1)) {
            home = heldItem->getPosition();
        }
        // The item may still be growing in or falling away. Stopping that also cancels the
        // callback that would send it home, so position and scale are put right here.
        if (heldItem->getNumberOfRunningActions() > 0) {
            heldItem->stopAllActions();
            heldItem->setPosition(home);
            heldItem->setScale(1);
        }
        heldItem->setVisible(true);
        heldItem->runAction(engine::MoveTo::create(0.2f, aboveFinger(b, l)));
        heldItem->setUserDataInt(kDragging);
        return true;
    }
    return false;
}

// Once apply() has cleared heldItem, the rest of the same drag is ignored, so one drag applies one
// item at most.
void UI_zhuangshishuyao::onTouchMovedVirtual(engine::Touch* touch) {
    if (!heldItem || !heldItem->isVisible() || heldItem->getUserDataInt() != kDragging) {
        return;
    }
    const engine::Vec2 l = touch->getLocation();
    // Ends the 0.2 second glide from pickUp(), which would otherwise keep pulling the item towards
    // the first touch point.
    heldItem->stopAllActions();
    heldItem->setPosition(aboveFinger(heldBox, l));
    engine::Node* area = layoutChild("shuyaoquyu");
    // Contact with the area is enough; the item is applied without waiting for the finger to lift.
    if (area && GameOther::getIsClickRectNode(area, l, 1, true)) {
        apply();
    }
}

// Sends a copy of the item flying to the corset and changes the picture when it lands, while the
// original stays in the box for its next turn. The caller has already found the area node.
void UI_zhuangshishuyao::apply() {
    appliedCount += 1;
    // Praise comes at the 3rd, 6th, 9th applied item and so on.
    if (appliedCount % 3 == 0) {
        GameScene::playBiaoYangMp3();
    }
    engine::Node* area = layoutChild("shuyaoquyu");
    // Copied because the callback runs half a second later, when the end of the touch has already
    // advanced heldVariant and a new pick may have changed heldBox.
    const int b = heldBox;
    const int v = heldVariant;
    if (engine::Sprite* flyer = GameOther::cloneSprite(dynamic_cast<engine::Sprite*>(heldItem))) {
        flyer->setPosition(
            readerUINode->convertToNodeSpace(heldItem->getParent()->convertToWorldSpace(heldItem->getPosition())));
        readerUINode->addChild(flyer);
        const engine::Vec2 target = area->getPosition();
        flyer->runAction(engine::Sequence::create(
            engine::MoveTo::create(0.5f, target), engine::CallFunc::create([this, b, v, target] {
                applyPicture(b, v);
                showNextItem(b);
                GameOther::create_particle(readerUINode, kCorrect01Effect, target, 0.5f, kButtonclothesSound);
            }),
            engine::RemoveSelf::create()));
    } else {
        // Without a copy to fly, the picture changes at once.
        applyPicture(b, v);
        showNextItem(b);
    }
    heldItem->setVisible(false);
    heldItem->setPosition(engine::Vec2());
    // Tells onTouchEndedVirtual() that there is nothing left to drop.
    heldItem = nullptr;
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->setBackMenuShowOrHide(true);
    }
}

// Each box changes one sprite: for corset 2 these are patternNode, "shuyao2_shuyao",
// "shudai2_shudai" and "shipin_2". A target that is missing or no sprite is left alone.
void UI_zhuangshishuyao::applyPicture(int b, int v) {
    const std::string i = std::to_string(handOvers().chosenCorset);
    engine::Node* target = nullptr;
    switch (b) {
        case 0:
            target = patternNode;
            break;
        case 1:
            target = corsetChild("shuyao" + i + "_shuyao");
            break;
        case 2:
            target = corsetChild("shudai" + i + "_shudai");
            break;
        default:
            target = corsetChild("shipin_" + i);
            break;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(target)) {
        sprite->setTexture(appliedPicture(b, v, handOvers().chosenCorset));
        sprite->setVisible(true);
    }
}

// Moves the box on to its next variant whether the item was applied or dropped, then lets go of an
// item still in hand. It relies on heldBox and heldVariant from pickUp().
void UI_zhuangshishuyao::onTouchEndedVirtual(engine::Touch*) {
    const size_t b = static_cast<size_t>(heldBox);
    // Wraps at ten: variant 9 is followed by 0.
    heldVariant = (heldVariant + 1) % kVariants;
    variants[b] = heldVariant;
    engine::Node* items = boxItems[b];
    if (items && heldVariant < static_cast<int>(items->getChildren().size())) {
        engine::Node* next = items->getChildren().at(static_cast<size_t>(heldVariant));
        next->stopAllActions();
        next->setUserDataInt(0);
        // An item applied earlier was left at the origin, so it is put back home before it shows
        // again.
        if (homes[b] != engine::Vec2(-1, -1)) {
            next->setPosition(homes[b]);
        }
        // Starts from nothing and grows to full size, with the slight overshoot of EaseBackOut.
        next->setScale(0);
        next->setVisible(true);
        next->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1)));
    }
    if (heldItem) {
        dropHeldItem();
    }
}

// Released outside the corset: the item falls away and goes home hidden.
void UI_zhuangshishuyao::dropHeldItem() {
    engine::Node* item = heldItem;
    heldItem = nullptr;
    item->setUserDataInt(0);
    item->stopAllActions();
    // Copied now, since heldBox may name another box when the callback runs.
    const engine::Vec2 home = homes[static_cast<size_t>(heldBox)];
    const engine::Vec2 away(item->getPositionX() + static_cast<float>(engine::randomInt(-50, 50)), 0);
    // The item jumps to y = 0 up to 50 points sideways, hides, and is moved home only after that,
    // so the return is not seen.
    item->runAction(engine::Sequence::create(engine::JumpTo::create(0.5f, away, 200, 1), engine::Hide::create(),
                                             engine::DelayTime::create(0.5f),
                                             engine::CallFunc::create([item, home] { item->setPosition(home); })));
}
