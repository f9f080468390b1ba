// Guides and effects: the tap hand, the press effect, particles, skeletons, the result panel, stars, slides.
#include "engine/actions/Actions.h"

#include "engine/base/Random.h"
#include "engine/layout/DesignSize.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/GuideHand.h"
#include "state/ShellCalls.h"
#include "state/SpineNode.h"

namespace {

constexpr int kTagParticle = 3789;
constexpr int kTagResultButton = 2000;

// Both hands get the same name, so the tag is what tells them apart and lets removeClickHandFunc
// find them. Order 101 draws them above the ripple, which create_particle puts at 100.
engine::Sprite* makeHand(engine::Node* parent, const char* image, int tag) {
    engine::Sprite* hand = engine::Sprite::create(image);
    hand->setName(kGuideHandName);
    hand->setTag(tag);
    hand->setScale(GameOther::getWindowSmallScale());
    parent->addChild(hand, 101);
    return hand;
}

}  // namespace

// Shows a tapping hand near the target until removeClickHandFunc takes it away. The target's world
// position is used directly as a position inside the parent, so the parent's space has to match
// the world's.
void GameOther::clickHandFunc(engine::Node* parent, engine::Node* target, float fx, float fy, bool) {
    if (!parent || !target) {
        return;
    }
    const engine::Vec2 world = target->getWorldPosition();
    engine::Sprite* open = makeHand(parent, kOpenHandPicture, kTagOpenHand);
    engine::Sprite* pressed = makeHand(parent, kPressedHandPicture, kTagPressedHand);
    const engine::Size size = open->getContentSize();
    // fx and fy count in halves of the hand picture, with positive fy pointing down. For a 100 by
    // 80 picture and a target at (300, 200), fx = fy = 1 gives (350, 160).
    const engine::Vec2 position(world.x + fx * size.width * 0.5f, world.y - fy * size.height * 0.5f);
    open->setPosition(position);
    pressed->setPosition(position);
    pressed->setVisible(false);
    auto press = engine::CallFunc::create([parent, open, pressed] {
        pressed->setVisible(true);
        open->setVisible(false);
        engine::Node* ripple = create_particle(parent, kHandRipple, open->getPosition() + engine::Vec2(-88, 30), 1, "");
        // Replaces the general particle tag set by create_particle, so that removeClickHandFunc
        // can find the ripple.
        ripple->setTag(kTagRipple);
        // A new ripple comes every second; the spent ones go, so they do not pile up under the hand.
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(ripple)) {
            particles->setAutoRemoveOnFinish(true);
        }
    });
    auto release = engine::CallFunc::create([open, pressed] {
        open->setVisible(true);
        pressed->setVisible(false);
    });
    // One cycle lasts a second: half with the open hand, half with the pressed one. The loop runs
    // on the open hand but holds plain pointers to the parent and the pressed hand, so the two
    // hands must be removed together.
    open->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.5f), press, engine::DelayTime::create(0.5f), release)));
}

void GameOther::anniuEffect1(engine::Node* node) {
    // A press during a running effect would take the half-shrunk scale as the resting one and
    // leave the button smaller. The check covers actions of any kind, and the sound is skipped
    // with the effect.
    if (!node || node->getNumberOfRunningActions() > 0) {
        return;
    }
    // Both axes, so a mirrored button stays mirrored.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    // A button mirrored with an x scale of -1 goes to -0.9 and back to -1.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.125f, sx * 0.9f, sy * 0.9f),
                                             engine::ScaleTo::create(0.125f, sx, sy)));
    tula::ShellCalls::playEffect(kButtonup1Sound);
}

// With a null parent the particle is returned unattached, and the caller has to add it to a node.
// An empty sound name plays nothing.
engine::Node* GameOther::create_particle(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                         float scale, const std::string& sound) {
    engine::Node* particle = engine::ParticleSystem::create(file);
    if (parent) {
        parent->addChild(particle);
    }
    particle->setScale(scale);
    particle->setLocalZOrder(100);
    particle->setTag(kTagParticle);
    if (!sound.empty()) {
        tula::ShellCalls::playEffect(sound);
    }
    particle->setPosition(position);
    return particle;
}

// The animation name is used only when loop is true; otherwise the caller starts an animation
// itself, as show_result does with its empty name.
SpineNode* GameOther::create_skeleton(engine::Node* parent, const std::string& name, const std::string& animation,
                                      const engine::Vec2& position, bool loop) {
    SpineNode* skeleton = SpineNode::createWithFile(name + ".json", name + ".atlas", 1);
    if (parent) {
        parent->addChild(skeleton);
    }
    skeleton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    skeleton->setPosition(position);
    skeleton->update(0);
    if (loop) {
        skeleton->setAnimation(0, animation, false);
        // The repeat comes from restarting the animation on completion, not from the loop
        // argument, which stays false.
        skeleton->setCompleteListener(
            [skeleton, animation](engine::TrackEntry*) { skeleton->setAnimation(0, animation, false); });
    }
    return skeleton;
}

// Result 0 earns 3 experience, 1 earns 2 and any other value 1, each with its own pair of panel
// animations. The amount is only left in expAdd; the stored experience is not changed here.
void GameOther::show_result(engine::Node* parent, int result) {
    const char* opening = "kaishidonghua1";
    const char* idle = "daiji1";
    int experience = 1;
    if (result == 0) {
        opening = "kaishidonghua3";
        idle = "daiji3";
        experience = 3;
    } else if (result == 1) {
        opening = "kaishidonghua2";
        idle = "daiji2";
        experience = 2;
    }
    GameData::getInstance()->expAdd = experience;
    tula::ShellCalls::darkenHouse(parent);
    SpineNode* panel = create_skeleton(parent, "nvwumianban", "", kDesignCentre, false);
    panel->setAnimation(0, opening, false);
    // Queued behind the opening, so the idle animation follows it and then loops.
    panel->addAnimation(0, idle, true);
    panel->update(0);

    engine::Sprite* ok = engine::Sprite::create("ok_qiesongzi.png");
    ok->setTag(kTagResultButton);
    ok->setPosition(536.5f, 291);
    // Starts at scale 0 and so cannot be seen; after 3 seconds it pops up and reaches full size at
    // 3.5.
    ok->setScale(0);
    if (parent) {
        parent->addChild(ok);
    }
    ok->runAction(engine::Sequence::create(engine::DelayTime::create(3),
                                           engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1))));

    tula::ShellCalls::playEffect("win.mp3");
    tula::ShellCalls::setBackgroundVolume(bgVolume * 0.5f);
    // Music drops to half, 0.35 for a volume of 0.7. The callback reads bgVolume when it runs, so
    // a setting changed in the meantime is respected.
    tula::ShellCalls::afterOnSceneHost(4, [] { tula::ShellCalls::setBackgroundVolume(bgVolume); });
    tula::ShellCalls::moveMenuButtons(false);
}

// Scatters 30 twinkling stars over the node. They keep going until clearEffect fades them out or
// reset drops the references.
void GameOther::starEffect(engine::Node* node, float x) {
    if (!node) {
        return;
    }
    const float s = getWindowSmallScale();
    // Each cycle turns by an angle and back again, half a second each way, so a star keeps its
    // random tilt over time.
    auto twinkle = [](float firstAngle, float firstScale, float secondScale) {
        return engine::RepeatForever::create(
            engine::Sequence::create(engine::Spawn::create(engine::RotateBy::create(0.5f, firstAngle),
                                                           engine::ScaleTo::create(0.5f, firstScale)),
                                     engine::Spawn::create(engine::RotateBy::create(0.5f, -firstAngle),
                                                           engine::ScaleTo::create(0.5f, secondScale))));
    };
    engine::RefPtr<engine::Action> a = twinkle(-30, 0.3f * s * x, 0.05f * s);
    engine::RefPtr<engine::Action> b = twinkle(30, 0.05f * s * x, 0.3f * s * x);
    const engine::Size size = node->getContentSize();
    for (int i = 0; i < 30; ++i) {
        engine::Sprite* star = engine::Sprite::create("starEffect.png");
        node->addChild(star);
        star->setScale(0.3f * s * x);
        // One draw per statement: argument order is up to the compiler. y first, as before.
        const float starY = static_cast<float>(engine::randomReal(0, size.height));
        const float starX = static_cast<float>(engine::randomReal(0, size.width));
        star->setPosition(starX, starY);
        star->setRotation(static_cast<float>(engine::randomInt(0, 359)));
        star->setOpacity(0);
        star->runAction(engine::FadeIn::create(0.5f));
        // A running action belongs to one node, so each star needs its own clone. Stars 0 to 15
        // take the first pattern and the other 14 the opposite one, so they do not all pulse
        // together.
        star->runAction((i <= 15 ? a : b)->clone());
        // starVector holds plain pointers; this reference keeps a star valid there even if its
        // node is destroyed first.
        star->retain();
        starVector.push_back(star);
    }
}

void GameOther::clearEffect() {
    while (!starVector.empty()) {
        engine::Sprite* star = starVector.back();
        starVector.pop_back();
        // Ends the endless twinkle, which would otherwise go on scaling the star during the fade.
        star->stopAllActions();
        star->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
        // Released last, because this may be the final reference when the node is already gone.
        // Otherwise the parent keeps the star until RemoveSelf.
        star->release();
    }
}

void GameOther::nodeEaseMoveInOrOut(engine::Node* node, bool fromLeft, bool moveIn, float delay, float width) {
    if (!node) {
        return;
    }
    // The current position counts as home for both directions, so call this while the node is at
    // rest; in mid-slide it would take a passing point as home.
    const engine::Vec2 home = node->getPosition();
    if (width == 0) {
        width = node->getContentSize().width * node->getScaleX();
    }
    if (moveIn) {
        // The node jumps outside the design screen at once and waits there for the delay. With a
        // width of 200 it starts at -100 on the left, or 100 past the right edge.
        node->setPositionX(fromLeft ? -width * 0.5f : width * 0.5f + engine::kDesignSize.width);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                 engine::EaseBackOut::create(engine::MoveTo::create(0.5f, home))));
        return;
    }
    const engine::Vec2 away(fromLeft ? -width : width + engine::kDesignSize.width, home.y);
    // After hiding, the node is put back at its home position, so a later move in finds the right
    // place to return to.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseBackIn::create(engine::MoveTo::create(0.5f, away)),
        engine::Hide::create(), engine::CallFunc::create([node, home] { node->setPosition(home); })));
}

void GameOther::changeGRAYNodeToWhite(engine::Node* node) {
    if (!node) {
        return;
    }
    // Grey is set first, so the one-second fade to white looks the same whatever colour the node
    // had. Only direct children follow, not deeper ones.
    node->setColor(kGray);
    node->runAction(engine::TintTo::create(1, 255, 255, 255));
    for (engine::Node* child : node->getChildren()) {
        child->setColor(kGray);
        child->runAction(engine::TintTo::create(1, 255, 255, 255));
    }
}

void GameOther::replacementParts(SpineNode* spineNode, const std::string& part, const std::vector<std::string>& list) {
    if (!spineNode) {
        return;
    }
    // Entries are applied to the same part one after another in list order; an empty list changes
    // nothing.
    for (const std::string& entry : list) {
        spineNode->replacementParts(part, entry);
    }
}
