// The spa's wash: pouring shampoo from a bottle, rubbing it into foam, and the bubbles that rise.
#include <algorithm>
#include <cstdio>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/layout/DesignSize.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/casual/SpaAssets.h"
#include "games/casual/UI_spa.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"
#include "state/SpineNode.h"

namespace {

constexpr float kPourMove = 0.3f;
constexpr float kPourTilt = -60;
constexpr float kSqueeze = 0.3f;
constexpr float kShampooGrow = 0.5f;
// Covers the squeeze of the nozzle, 0.3 seconds down and 0.3 back, before the bottle returns.
constexpr float kPourWait = 0.6f;
constexpr float kGuideFade = 0.2f;
constexpr float kGuideStroke = 0.5f;
constexpr int kGuideStrokes = 3;
constexpr float kBubbleRise = 4;
constexpr float kBubbleBob = 0.2f;
constexpr float kBubbleWait = 3;
constexpr int kBubbleDrift = 256;

}  // namespace

// The drag of a bottle reached the foam: a copy of the bottle tips over the head and squeezes.
void UI_spa::pourShampoo() {
    engine::Node* bottle = _dropTargetNode;
    auto* shampoo = dynamic_cast<engine::Sprite*>(layoutChild("xifashui"));
    auto* source = dynamic_cast<engine::Sprite*>(bottle);
    // Checked before anything is changed, so a pour that can't be shown leaves the drag running.
    if (!shampoo || !source || !_dropIcon) {
        return;
    }
    engine::Sprite* clone = GameOther::cloneSprite(source);
    addChild(clone);
    // The copy takes over the place and scale of the drag icon, so the bottle seems to move on
    // from under the finger.
    clone->setPosition(_dropIcon->getPosition());
    clone->setScale(_dropIcon->getScaleX(), _dropIcon->getScaleY());

    shampoo->setScale(0);
    char picture[32];
    // Index 0 names xifashui1_spa.png. The fixed text and its end mark take 17 characters and an
    // int at most 11, so 32 are enough.
    std::snprintf(picture, sizeof picture, "xifashui%d_spa.png", _shampooIndex + 1);
    shampoo->setTexture(picture);

    const engine::Vec2 overHead(shampoo->getPositionX() + clone->getContentSize().width / 2 + 20,
                                shampoo->getPositionY() + 20);
    // overHead is in the space of the shampoo's parent, while the copy is a child of this
    // activity, so the point goes through world space.
    const engine::Vec2 pourAt = convertToNodeSpace(shampoo->getParent()->convertToWorldSpace(overHead));
    const engine::Vec2 home = inActivity(bottle);
    engine::Node* nozzle = clone->getChildren().empty() ? nullptr : clone->getChildren().front();
    // Both actions start together and run on their own nodes; the copy's sequence goes straight on
    // to its wait.
    auto squeeze = engine::CallFunc::create([nozzle, shampoo] {
        if (nozzle) {
            nozzle->runAction(engine::Sequence::create(engine::ScaleTo::create(kSqueeze, 1, 0.7f),
                                                       engine::ScaleTo::create(kSqueeze, 1)));
        }
        shampoo->runAction(engine::ScaleTo::create(kShampooGrow, 1));
    });
    // Runs when the copy is back at the shelf, about 1.5 seconds after the pour began: 0.3 to
    // move, 0.3 to tilt, 0.6 to wait and 0.3 to return. Rubbing has no effect before that, as
    // _canScrub is set here.
    auto poured = engine::CallFunc::create([this, bottle] {
        bottle->setVisible(true);
        jiaziMoveInOrOut(false);
        startRubbingGuide();
        _canScrub = true;
    });
    clone->runAction(engine::Sequence::create(
        engine::MoveTo::create(kPourMove, pourAt), engine::RotateTo::create(kPourMove, kPourTilt), squeeze,
        engine::DelayTime::create(kPourWait),
        engine::Spawn::create(engine::MoveTo::create(kPourMove, home), engine::RotateTo::create(kPourMove, 0)), poured,
        engine::RemoveSelf::create()));

    // The drag ends at once while the copy plays on. Otherwise the next move of the same finger
    // over the foam would pour again.
    onEndCallBackManural();
    setClickTargetNode(nullptr);
}

// A hand rubs to and fro over the shampoo three times.
void UI_spa::startRubbingGuide() {
    engine::Node* root = getReaderUINode();
    engine::Node* shampoo = layoutChild("xifashui");
    if (!root || !shampoo) {
        return;
    }
    engine::Sprite* hand = engine::Sprite::create(kOpenHandPicture);
    const float width = hand->getContentSize().width;
    // Half a hand's width to the left of the shampoo, so that a stroke of one full width passes
    // evenly over it.
    const engine::Vec2 at(shampoo->getPositionX() - width / 2, shampoo->getPositionY());
    root->addChild(hand, 1);
    hand->setPosition(at);
    hand->setOpacity(0);
    auto press = engine::CallFunc::create([hand, root, at] {
        hand->setTexture(kPressedHandPicture);
        engine::Node* ripple = GameOther::create_particle(root, kHandRipple, at + engine::Vec2(-44, 15),
                                                          1 / GameOther::getWindowSmallScale(), "");
        ripple->setTag(kTagGuideRipple);
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(ripple)) {
            particles->setAutoRemoveOnFinish(true);
        }
    });
    // There and back add up to zero, so each repeat starts from the same point. Three strokes of
    // one second follow the fade and the press, and the guide lasts about 3.4 seconds.
    auto stroke = engine::Sequence::create(engine::MoveBy::create(kGuideStroke, engine::Vec2(width, 0)),
                                           engine::MoveBy::create(kGuideStroke, engine::Vec2(-width, 0)));
    hand->runAction(
        engine::Sequence::create(engine::FadeIn::create(kGuideFade), press, engine::DelayTime::create(kGuideFade),
                                 engine::Repeat::create(stroke, kGuideStrokes), engine::RemoveSelf::create()));
}

// One call is one finger move over the foam. The caller has made sure that the foam exists and
// that the shampoo has been poured.
void UI_spa::rub(const engine::Vec2& p) {
    engine::Node* foam = layoutChild("paomo_spa");
    engine::Node* shampoo = layoutChild("xifashui");
    // Both ends of the draw count, which makes it one chance in 31 for each move.
    if (engine::randomInt(0, kBubbleChance) == 0 && getReaderUINode()) {
        paopaoEffectFunc(getReaderUINode()->convertToNodeSpace(p));
    }
    engine::TrackEntry* current = _princess->getCurrent(0);
    // Starts the washing animation from the idle one alone; moves made while it plays don't
    // restart it.
    if (current && current->getAnimationName() == "daiji") {
        GameSoundManager::playLoopEffect(kSpaxitouSound);
        _princess->setAnimation(0, "donghua1", false);
    }
    _foamLevel += kFoamStep;
    // 128 moves reach 256, which as a byte would wrap to no foam at all.
    const int opacity = std::clamp(_foamLevel, 0, 255);
    foam->setOpacity(static_cast<uint8_t>(opacity));
    if (shampoo) {
        // The shampoo fades as the foam grows: at level 100 the foam has opacity 100 and the
        // shampoo 155.
        shampoo->setOpacity(static_cast<uint8_t>(255 - opacity));
    }
    // The level after 127 moves is 254, which is not yet above the limit; the 128th move ends the
    // rubbing.
    if (_foamLevel > kFoamDone) {
        finishRubbing();
    }
}

void UI_spa::finishRubbing() {
    finishEffect();
    for (const char* name : {"shuizhu_spa", "xifashui"}) {
        if (engine::Node* node = layoutChild(name)) {
            // Clears the last of the shampoo, and sets the water drops to the 0 from which rinse
            // raises them.
            node->setOpacity(0);
        }
    }
    // rinse counts the foam down from here, so it has to start at the full 255.
    layoutChild("paomo_spa")->setOpacity(255);
    _canScrub = false;
    GameOther::nodeEaseMoveInOrOut(layoutChild("pentou_spa"), false, true, 2, 0);
}

// Bubbles --------------------------------------------------------------------------------------------

void UI_spa::paopaoEffectFunc(engine::Vec2 p) {
    engine::Node* root = getReaderUINode();
    if (!root) {
        return;
    }
    engine::Sprite* bubble = engine::Sprite::create("paopao_yushi.png");
    bubble->setName("paopao_yushi");
    // Stays unseen until the sequence below begins with Show.
    bubble->setVisible(false);
    bubble->setPosition(p);
    root->addChild(bubble);
    // A second reference beside the parent's, which lets the destructor stop bubbles that are
    // still rising.
    _bubbles.emplace_back(bubble);

    const int drift = engine::randomInt(-kBubbleDrift, kBubbleDrift);
    const int bob = engine::randomInt(5, 15);
    // Ends up to 256 units to either side of the start, with the bubble's upper edge at the top of
    // the design area if its anchor is in the middle.
    const engine::Vec2 top(p.x + drift, engine::kDesignSize.height - bubble->getContentSize().height / 2);
    auto bobBy = [](int dy) { return engine::MoveBy::create(kBubbleBob, engine::Vec2(0, static_cast<float>(dy))); };
    // The end of a bubble nobody touched. It runs before RemoveSelf, since the burst needs the
    // bubble's parent and position, and the parent's reference keeps the bubble alive after the
    // list lets go.
    auto pop = engine::CallFunc::create([this, bubble] {
        if (engine::Node* parent = bubble->getParent()) {
            GameOther::create_particle(parent, kPaopaobaozha1Effect, bubble->getPosition(), 1, kButtonclothesSound);
        }
        forgetBubble(bubble);
    });
    // Four seconds of rising, 0.8 of bobbing and 3 of waiting. The bobs cancel out even when
    // halved: 7 gives -7, 7, -3 and 3, as both halves round toward zero.
    bubble->runAction(engine::Sequence::create(
        engine::Show::create(), engine::MoveTo::create(kBubbleRise, top), bobBy(-bob), bobBy(bob), bobBy(-bob / 2),
        bobBy(bob / 2), engine::DelayTime::create(kBubbleWait), pop, engine::RemoveSelf::create()));
}

// A touch pops the first bubble it hits, and only that one.
bool UI_spa::popTouchedBubble(const engine::Vec2& p) {
    engine::Node* root = getReaderUINode();
    if (!root) {
        return false;
    }
    engine::Sprite* hit = nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == "paopao_yushi" && GameOther::getIsClickNode(child, p, false, false)) {
            hit = dynamic_cast<engine::Sprite*>(child);
            // The bubble is popped after the loop, because removing it here would change the list
            // of children being walked.
            break;
        }
    }
    if (!hit) {
        return false;
    }
    setClickTargetNode(nullptr);
    GameOther::create_particle(root, kPaopaobaozha1Effect, hit->getPosition(), 1, "spapaopao.mp3");
    popBubble(hit);
    return true;
}

void UI_spa::popBubble(engine::Sprite* bubble) {
    // Both the list and the parent give up their references below; this one keeps the sprite alive
    // until the last call on it has returned.
    const engine::RefPtr<engine::Sprite> keep(bubble);
    forgetBubble(bubble);
    // Cancels the sequence, whose own pop would otherwise burst this bubble a second time.
    bubble->stopAllActions();
    bubble->removeFromParent();
}

// Finds the bubble by its address and lets the list's reference go; one that is not in the list
// changes nothing.
void UI_spa::forgetBubble(engine::Sprite* bubble) {
    _bubbles.erase(std::remove_if(_bubbles.begin(), _bubbles.end(),
                                  [bubble](const engine::RefPtr<engine::Sprite>& b) { return b.get() == bubble; }),
                   _bubbles.end());
}
