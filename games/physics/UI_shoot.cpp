/*
 * Runs the archery house from its delayed set-up to the result panel. A touch is offered to the
 * result button first, then to the dialog's buttons, and only then becomes a shot. A shot hides
 * the loaded arrow and sends a particle arrow along a line set by the bow's rotation, keeping it
 * in `arrows` while it flies. The arrow count, the misses and the guided flag live in handOvers(),
 * outside this node, so they do not start afresh with it. With no arrows left, a dialog offers the
 * way to the slicing house or back to the street.
 */
#include "games/physics/UI_shoot.h"

#include <cmath>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/physics/ArcheryAssets.h"
#include "state/CommonAssets.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"
#include "state/HandOvers.h"

namespace {

constexpr int kTagResultButton = 2000;
constexpr float kSetUpDelay = 1.5f;
constexpr float kDialogLoadingDelay = 0.8f;
constexpr float kResultLoadingDelay = 1.0f;
constexpr float kDegreesPerRadian = 57.29578f;

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void showDigit(engine::Node* node, int digit) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setTexture("shuzi" + std::to_string(digit) + "_danvwu.png");
    }
}

// The first node of that name under the root, depth first.
engine::Node* findByName(engine::Node* root, const std::string& name) {
    if (!root) {
        return nullptr;
    }
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (engine::Node* found = findByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Shows a node from scale 0, growing to 1 after `delay`.
void growIn(engine::Node* node, float delay) {
    if (!node) {
        return;
    }
    // At scale 0 the node stays unseen through the delay, even if it was already visible.
    node->setScale(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                             engine::ScaleTo::create(0.5, 1)));
}

}  // namespace

UI_shoot* UI_shoot::create() { return engine::createAutoreleased<UI_shoot>(); }

int UI_shoot::ratingFor(int misses) {
    // Both limits belong to the lower rating: 5 misses give 0, 6 to 10 give 1, and 11 give 2.
    if (misses <= 5) {
        return 0;
    }
    return misses <= 10 ? 1 : 2;
}

void UI_shoot::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

engine::Node* UI_shoot::layoutNode(const char* name) const { return findByName(readerUINode, name); }

std::vector<int>& UI_shoot::battle() const {
    std::vector<int>& state = GameData::getInstance()->shootStateVector;
    // Pads the shared vector to four entries with zeros and keeps what is there. The caller gets a
    // reference into GameData, so writes outlast this house.
    if (state.size() < 4) {
        state.resize(4, 0);
    }
    return state;
}

void UI_shoot::onRun() {
    ButtonMediator::instance = this;
    ready = false;
    frameCounter = 0;
    aimStep = 3;
    scheduleOnce(
        [this](float) {
            createAnimation();
            // Only a guided battle with arrows left starts aiming and the frame updates from here.
            if (handOvers().archeryGuided && handOvers().archeryArrows > 0) {
                gongjianLogic();
                scheduleUpdate();
            }
        },
        kSetUpDelay, "setUp");
    changeBody();
    // Opens the dialog at once rather than after the set-up delay.
    if (handOvers().archeryArrows <= 0) {
        showDuihuakuang();
    }
}

void UI_shoot::changeBody() {
    showNode(layoutNode("_zuobi_danvwu"), false);
    showNode(layoutNode("_youbi_danvwu"), false);
    for (const char* name : {"zuobi_danvwu", "youbi1_danvwu", "youbi2_danvwu", "gong_danvwu", "xuxian_dannvwu"}) {
        showNode(layoutNode(name), true);
    }
    showNode(layoutNode("lizi_danvwu"), false);
}

bool UI_shoot::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    if (tapResult(p) || tapDialog(p)) {
        return false;
    }
    // shoot() hides the loaded arrow, so a hidden one means the bow is not armed again yet and the
    // tap is ignored.
    if (loadedArrow && !loadedArrow->isVisible()) {
        return false;
    }
    tapToShoot();
    return false;
}

// The result panel's button leads back to the street; while the panel is up nothing else is taken.
bool UI_shoot::tapResult(const engine::Vec2& p) {
    engine::Node* button = readerUINode ? readerUINode->getChildByTag(kTagResultButton) : nullptr;
    if (!button) {
        return false;
    }
    // While the button is still animating, a tap is swallowed without loading again.
    if (button->getNumberOfRunningActions() == 0 && GameOther::getIsClickNode(button, p)) {
        GameOther::anniuEffect1(button);
        GameScene::setLoading(GameScene::gameScene, houseStreetReturn, kResultLoadingDelay, false);
    }
    return true;
}

bool UI_shoot::tapDialog(const engine::Vec2& p) {
    engine::Node* no = layoutNode("no_qiesongzi");
    engine::Node* ok = layoutNode("ok_qiesongzi");
    if (GameOther::getIsClickNode(no, p)) {
        GameSoundManager::playEffect(kButtonup1Sound);
        GameOther::anniuEffect1(no);
        GameScene::setLoading(GameScene::gameScene, houseStreetReturn, kDialogLoadingDelay, false);
        return true;
    }
    if (GameOther::getIsClickNode(ok, p)) {
        GameSoundManager::playEffect(kButtonup1Sound);
        GameOther::anniuEffect1(ok);
        GameScene::setLoading(GameScene::gameScene, houseSlicing, kDialogLoadingDelay, false);
        // Blocks further counted shots while the slicing house loads.
        ready = false;
        return true;
    }
    return false;
}

void UI_shoot::tapToShoot() {
    // A guided shot costs no arrow and does not ask for `ready`; it also clears the hint hands and
    // fades the line. Normal shots need `ready` and at least one arrow.
    if (handOvers().archeryGuided) {
        engine::Node* bow = layoutNode("gong_danvwu");
        // The free shot waits until the bow has settled and the arrow is on it.
        if (!loadedArrow || !bow || bow->getNumberOfRunningActions() > 0) {
            return;
        }
        shoot();
        removeChildByTag(kTagOpenHand);
        removeChildByTag(kTagPressedHand);
        if (engine::Node* line = layoutNode("xuxian_dannvwu")) {
            line->runAction(engine::FadeOut::create(0.2));
        }
        return;
    }
    if (ready && handOvers().archeryArrows > 0 && loadedArrow) {
        // Taken off before showQipao, so the bubble shows what is left after this shot.
        handOvers().archeryArrows -= 1;
        showQipao();
        shoot();
    }
}

void UI_shoot::shoot() {
    arrowDy = 0;
    frameCounter = 0;
    // Callers must have checked loadedArrow, as it is used here without a test.
    loadedArrow->setVisible(false);
    // Converted to the layout's space, because the flying arrow becomes a child of readerUINode.
    launchPoint = readerUINode->convertToNodeSpace(loadedArrow->getWorldPosition());
    auto* arrow = dynamic_cast<engine::ParticleSystem*>(
        GameOther::create_particle(readerUINode, kPhotoTailEffect, launchPoint, 0.5f, ""));
    if (!arrow) {
        return;
    }
    arrow->setUserDataInt(0);
    arrows.emplace_back(arrow);
    engine::Node* bow = layoutNode("gong_danvwu");
    // The angle is measured from the vertical, so the rise over the run is kRun divided by its
    // tangent. A bow rotation of -48 gives 45 degrees and a rise of 1224; a rotation of 0 gives 93
    // degrees and a drop of about 64.
    bowAngle = (bow ? bow->getRotation() : 0) + 93;
    const float t = std::tan(bowAngle / kDegreesPerRadian);
    engine::log("roa:%f", t);
    arrowDy = kRun / t;
    const engine::Vec2 target(kRun, arrowDy);
    const float d = target.distance(launchPoint);
    arrow->runAction(engine::MoveBy::create(d / kSpeed, target));
    GameSoundManager::playEffect("shoot.mp3");
}

void UI_shoot::showQipao() {
    engine::Node* bubble = layoutNode("qipao");
    if (!bubble) {
        return;
    }
    // The bubble pops in only the first time; later calls just change the digits.
    if (!bubble->isVisible()) {
        bubble->setVisible(true);
        bubble->setScale(0);
        bubble->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1)));
    }
    const int count = std::max(0, handOvers().archeryArrows);
    engine::Node* tens = layoutNode("shiweishuzi");
    // Below ten the tens digit is hidden: 37 shows 3 and 7, while 7 shows a single digit.
    showNode(tens, count / 10 != 0);
    if (count / 10 != 0) {
        showDigit(tens, count / 10 % 10);
    }
    showDigit(layoutNode("geweishuzi"), count % 10);
}

void UI_shoot::showDuihuakuang() {
    engine::Node* dialog = layoutNode("duihuakuang");
    // Does nothing while the dialog is already up, so repeated calls do not replay the sound or
    // the animation.
    if (handOvers().archeryArrows != 0 || !dialog || dialog->isVisible()) {
        return;
    }
    GameSoundManager::playEffect("songzibuzu.mp3");
    engine::Node* no = layoutNode("no_qiesongzi");
    engine::Node* ok = layoutNode("ok_qiesongzi");
    showNode(no, false);
    showNode(ok, false);
    dialog->setVisible(true);
    dialog->setScale(0);
    dialog->runAction(engine::ScaleTo::create(0.5, 1));
    // The buttons follow the dialog, which takes 0.5 s to grow: first no, then ok 0.2 s later.
    growIn(no, 0.5f);
    growIn(ok, 0.7f);
}

void UI_shoot::showResult() {
    // Guards against a second panel when the end of the battle is reported more than once.
    if (resultShown) {
        return;
    }
    resultShown = true;
    // Stops the frame updates, and clearing `ready` stops counted shots, so the misses are settled
    // before they are rated.
    unscheduleUpdate();
    ready = false;
    GameOther::show_result(readerUINode, ratingFor(handOvers().archeryMisses));
}

void UI_shoot::onTouchMovedVirtual(engine::Touch*) {}

void UI_shoot::onTouchEndedVirtual(engine::Touch*) {}

void UI_shoot::onVirtualDropBegin(engine::Touch*) {
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}

void UI_shoot::onVirtualDropMove(engine::Touch*) {}

void UI_shoot::onVirtualDropEnd(engine::Touch*) {
    if (_dropTargetNode) {
        [[maybe_unused]] const std::string& name = _dropTargetNode->getName();
    }
}
