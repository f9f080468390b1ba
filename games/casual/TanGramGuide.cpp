// The tangram's hints and effects: the pulsing buttons, the cover, the three guide steps, the fireworks.
#include <vector>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TanGramScene.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"

namespace {

constexpr int kHandZ = 101;
// Seconds for one scaling step, so a double pulse of four steps lasts 0.8 seconds.
constexpr float kPulse = 0.2f;
const engine::Vec2 kFireworks[] = {{258, 561}, {794.21f, 152}, {284.82f, 169}, {792.8f, 568}};

// Twice up to 1.1 and back, each step eased.
engine::Action* doublePulse() {
    // A function rather than one stored action, so the outer sequence gets two separate instances.
    auto once = [] {
        return engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(kPulse, 1.1f)),
                                        engine::EaseBackOut::create(engine::ScaleTo::create(kPulse, 1)));
    };
    return engine::Sequence::create(once(), once());
}

// A ripple that removes itself once its particles are spent.
void addRipple(engine::Node* parent, const engine::Vec2& at, int tag) {
    engine::Node* ripple =
        GameOther::create_particle(parent, kHandRipple, at, 1 / GameOther::getWindowSmallScale(), "");
    ripple->setTag(tag);
    // The hint loops add a ripple on every round, so without this the spent ones would pile up
    // under the parent.
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(ripple)) {
        particles->setAutoRemoveOnFinish(true);
    }
}

}  // namespace

// Both loops last 5.8 seconds: 0.8 + 5 for the rotate button and 2 + 0.8 + 3 for the change
// button. The second therefore starts its pulse 1.2 seconds after the first has finished, and the
// two never overlap. Changing one delay alone would let them drift into each other.
void TanGramScene::startButtonPulses() {
    if (engine::Node* rotate = layoutChild("anniu_rotate_pintu")) {
        rotate->runAction(
            engine::RepeatForever::create(engine::Sequence::create(doublePulse(), engine::DelayTime::create(5))));
    }
    if (engine::Node* change = layoutChild("anniu_change_pintu")) {
        change->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(2), doublePulse(), engine::DelayTime::create(3))));
    }
}

// The wait and the fade keep an action running on the cover for 2.5 seconds, and fadeCoverOut
// leaves the cover alone during that time.
void TanGramScene::showCoverLater() {
    if (engine::Node* cover = layoutChild("pintucover")) {
        cover->setOpacity(0);
        cover->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::FadeIn::create(0.5f)));
    }
}

// Starts the hint for the current step and moves the step on. onRun asks for the first hint, the
// tap on the rotate button for the second, and the first placement for the third. When the third
// lacks a placed shape or a second shape, the step stays as it is; after the third, further calls
// do nothing.
void TanGramScene::guide() {
    if (_guideStep == 0) {
        startRotateHint();
    } else if (_guideStep == 1) {
        // Without a movePosition node in the layout, the hand presses on the shape's own spot and
        // stays there.
        engine::Node* target = layoutChild("movePosition");
        startMoveHint(_shapes.front()->getParent()->getPosition(),
                      target ? target->getPosition() : _shapes.front()->getParent()->getPosition());
    } else if (_guideStep == 2 && !outCubeVector.empty() && _shapes.size() > 1) {
        // This hint runs the other way, from the shape on the board to the second shape's pivot.
        startMoveHint(outCubeVector.front()->getParent()->getPosition(), _shapes[1]->getParent()->getPosition());
    } else {
        return;
    }
    ++_guideStep;
}

// The layout's two hands take turns over the rotate button, a ripple at each press.
void TanGramScene::startRotateHint() {
    engine::Node* first = layoutChild("handClick_1");
    engine::Node* second = layoutChild("handClick_2");
    if (!first || !second) {
        return;
    }
    first->setLocalZOrder(kHandZ);
    second->setLocalZOrder(kHandZ);
    second->setVisible(false);
    // The loop runs on the first hand but changes both through plain pointers, so the two hands
    // have to be removed together, as touchButtons does. One round takes a second.
    first->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([first, second] {
            first->setVisible(false);
            second->setVisible(true);
            addRipple(first->getParent(), first->getPosition() + engine::Vec2(44, 15), kTagRotateRipple);
        }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([first, second] {
            first->setVisible(true);
            second->setVisible(false);
        }))));
}

void TanGramScene::startMoveHint(const engine::Vec2& from, const engine::Vec2& to) {
    engine::Node* root = getReaderUINode();
    // Removing the earlier hand by its tag keeps a single move hint on screen.
    root->removeChildByTag(kTagGuideHand);
    _guideTarget = to;
    engine::Sprite* hand = engine::Sprite::create(kOpenHandPicture);
    hand->setTag(kTagGuideHand);
    // Puts a point near the picture's upper left corner, not its middle, on the start and the
    // target.
    hand->setAnchorPoint(engine::Vec2(0.1f, 0.9f));
    hand->setOpacity(0);
    hand->setPosition(from);
    root->addChild(hand, kHandZ);
    // One round takes 3.1 seconds: 0.2 fading in, 0.2 pressed, 0.5 moving, 0.2 fading out and 2
    // waiting. The jump back to the start comes after the fade-out, so it isn't seen.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.2f), engine::CallFunc::create([hand] {
            hand->setTexture(kPressedHandPicture);
            addRipple(hand->getParent(), hand->getPosition() + engine::Vec2(-10, -15), kTagGuideRipple);
        }),
        engine::DelayTime::create(0.2f), engine::MoveTo::create(0.5f, to),
        engine::CallFunc::create([hand] { hand->setTexture(kOpenHandPicture); }), engine::FadeOut::create(0.2f),
        engine::Place::create(from), engine::DelayTime::create(2))));
}

void TanGramScene::celebrate() {
    engine::Node* root = getReaderUINode();
    GameOther::create_particle(root, kFireworkEffect, kDesignCentre, 1, "");
    std::vector<engine::Action*> steps;
    // The first firework goes off at the centre at once, the other four at 0.5, 1, 1.5 and 2
    // seconds. Each callback keeps its own copy of the position.
    for (const engine::Vec2& at : kFireworks) {
        steps.push_back(engine::DelayTime::create(0.5f));
        steps.push_back(
            engine::CallFunc::create([root, at] { GameOther::create_particle(root, kFireworkEffect, at, 1, ""); }));
    }
    runAction(engine::Sequence::create(steps));
    GameSoundManager::playEffect(kPraise3Sound);
    GameScene::setLoading(GameScene::gameScene, houseSilhouette, kSilhouetteDelay, false);
}
