// The archery house's frame step: arrows wobble and fly, and are tested against ghosts, the witch and her shield.
#include <cmath>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/TrackEntry.h"
#include "games/physics/ArcheryAssets.h"
#include "games/physics/UI_shoot.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {

constexpr int kWitchDeathAnimation = 5;
// Shield hits are counted in battle()[0]. At this count the witch dies, and later arrows at the
// shield are spent without doing more harm.
constexpr int kDefeated = 4;
constexpr float kRearmDelay = 1;

// Moves a node to where another node is on screen.
void moveOnto(engine::Node* node, engine::Node* target) {
    // setPosition works in the parent's space and the two nodes may hang under different parents,
    // so the target goes through world space first. A node without a parent stays where it is.
    if (node && target && node->getParent()) {
        node->setPosition(node->getParent()->convertToNodeSpace(target->getWorldPosition()));
    }
}

engine::Action* shake() {
    // The offsets cancel (20 - 20 + 10 - 10 + 5 - 5 = 0), so a node that finishes the shake stands
    // exactly where it began.
    return engine::Sequence::create(engine::MoveBy::create(0.1, {0, 20}), engine::MoveBy::create(0.1, {0, -20}),
                                    engine::MoveBy::create(0.1, {0, 10}), engine::MoveBy::create(0.1, {0, -10}),
                                    engine::MoveBy::create(0.1, {0, 5}), engine::MoveBy::create(0.1, {0, -5}));
}

// Waits a little, fades out and then hides (or removes) the node.
engine::Action* fadeAway(engine::Action* last) {
    // The caller picks the ending: a ghost passes RemoveSelf, the witch passes Hide. Fading alone
    // leaves isVisible() true, and everythingGone() would go on waiting for her.
    return engine::Sequence::create(engine::DelayTime::create(0.3), engine::FadeOut::create(0.5), last);
}

}  // namespace

void UI_shoot::update(float) {
    // The value is added to each arrow's height every frame, so it acts as a speed. It starts at 3
    // in frame 0 and repeats after about 63 frames (2π × 10), which lets the height drift roughly
    // 30 to either side.
    const float wobble = std::cos(static_cast<float>(frameCounter) / 10) * 3;
    engine::Node* glow = layoutNode("lizi_danvwu");
    if (loadedArrow && loadedArrow->isVisible()) {
        moveOnto(glow, loadedArrow);
        setGlowVisible(true);
    }
    // The loop runs backwards because stepArrow() may erase the arrow at i. The arrows that then
    // move down one place have already been stepped, so none is skipped.
    for (size_t i = arrows.size(); i-- > 0;) {
        stepArrow(i, wobble);
    }
    if (everythingGone()) {
        showResult();
    }
    frameCounter += 1;
}

// Moves one arrow's height and tests it against what it can hit. A true result means the arrow has
// left the list, so the index must not be used again.
bool UI_shoot::stepArrow(size_t index, float wobble) {
    // The list may hold the last reference, and the arrow is still used after being erased, so
    // this copy keeps it alive until the function ends.
    engine::RefPtr<engine::ParticleSystem> keep = arrows[index];
    engine::ParticleSystem* arrow = keep.get();
    // User data 0 marks an arrow that can still hit something; spendArrow() sets it to 1.
    const bool inPlay = arrow->getUserDataInt() == 0;
    if (inPlay) {
        arrow->setPositionY(arrow->getPositionY() + wobble);
    }
    // With a single arrow in flight the glow goes to it, overriding the place that update() has
    // just given it on the loaded arrow.
    if (arrows.size() == 1) {
        moveOnto(layoutNode("lizi_danvwu"), arrow);
    }
    // An arrow past kMissX has hit nothing: it counts as a miss, the loaded arrow and glow return
    // at once without the wait of rearmLater(), and the node removes itself when its last
    // particles are gone.
    if (arrow->getPositionX() > kMissX) {
        GameSoundManager::playEffect(kWitchlaughSound);
        if (loadedArrow) {
            loadedArrow->setVisible(true);
        }
        arrows.erase(arrows.begin() + static_cast<std::ptrdiff_t>(index));
        arrow->stopSystem();
        arrow->setAutoRemoveOnFinish(true);
        setGlowVisible(true);
        handOvers().archeryMisses += 1;
        showDuihuakuang();
        return true;
    }
    if (!inPlay) {
        return false;
    }
    const engine::Vec2 p = arrow->getWorldPosition();
    // Guidance decides the targets: ghosts in the free game, the witch's area in the guided shot.
    // The shield comes last, after the other tests have found nothing.
    if (!handOvers().archeryGuided && testGhosts(arrow, p)) {
        return true;
    }
    if (handOvers().archeryGuided && testWitchArea(arrow, p)) {
        return true;
    }
    return testShield(arrow, p);
}

// Ghost i keeps its state in battle()[i + 1], because entry 0 counts the shield hits. State 0 is
// unhurt, 1 is hurt and 2 is dead. One arrow hits at most one ghost, the first in list order.
bool UI_shoot::testGhosts(engine::ParticleSystem* arrow, const engine::Vec2& p) {
    const std::vector<int>& state = battle();
    for (size_t i = 0; i < ghosts.size(); ++i) {
        SpineNode* ghost = ghosts[i];
        // A ghost killed in this round is null. One that was already dead at set-up still has a
        // hidden node, so the state has to be checked as well.
        if (!ghost || state[i + 1] > 1 || !GameOther::getIsSkeletonNode(ghost, ghost, p, true)) {
            continue;
        }
        hitGhost(i);
        spendArrow(arrow);
        showDuihuakuang();
        rearmLater();
        return true;
    }
    return false;
}

// A ghost takes two hits: the first moves its state from 0 to 1 and changes its skin, the second
// moves it to 2 and lets it fade. The caller must pass a ghost that is not null.
void UI_shoot::hitGhost(size_t i) {
    SpineNode* ghost = ghosts[i];
    int& state = battle()[i + 1];
    if (state == 0) {
        GameSoundManager::playEffect("ghosthit.mp3");
        state = 1;
        ghost->setSkin("pifu2");
        // The slots keep the old skin's attachments until they are reset, so this has to follow
        // setSkin().
        ghost->setSlotsToSetupPose();
        ghost->runAction(shake());
        return;
    }
    GameSoundManager::playEffect("ghostdie.mp3");
    state = 2;
    auto* smoke = dynamic_cast<engine::ParticleSystem*>(
        GameOther::create_particle(readerUINode, "yanwu.plist", ghost->getPosition(), 1, ""));
    if (smoke) {
        smoke->setAutoRemoveOnFinish(true);
    }
    // The endless pulse also drives the opacity and would fight the fade-out, so it is stopped
    // first.
    ghost->stopAllActions();
    ghost->runAction(fadeAway(engine::RemoveSelf::create()));
    // The node lives on until its fade ends, but the pointer goes now. Later tests skip this
    // ghost, and nothing is left pointing at a removed node.
    ghosts[i] = nullptr;
}

// The guided shot: the witch is hurt, and the house starts again without guidance.
bool UI_shoot::testWitchArea(engine::ParticleSystem* arrow, const engine::Vec2& p) {
    if (!GameOther::getIsClickNode(layoutNode("nvwuquyu"), p, true, false)) {
        return false;
    }
    if (engine::Node* cover = layoutNode("danvwucover")) {
        cover->runAction(engine::FadeOut::create(0.5));
    }
    GameSoundManager::playEffect(kWitchhitSound);
    spendArrow(arrow);
    // It captures nothing, so it can run later from the animation's listener. Guidance is switched
    // off before the house is loaded, so the new round starts as the free game.
    auto reload = [] {
        handOvers().archeryGuided = false;
        GameScene::setLoading(GameScene::gameScene, houseArchery, 0, true);
    };
    engine::TrackEntry* hurt = witch ? witch->setAnimation(2, "shoushang", false) : nullptr;
    if (hurt) {
        hurt->setCompleteListener([reload](engine::TrackEntry*) { reload(); });
    } else {
        // Without the hurt animation there is nothing to wait for.
        reload();
    }
    return true;
}

bool UI_shoot::testShield(engine::ParticleSystem* arrow, const engine::Vec2& p) {
    const std::vector<int>& state = battle();
    // The shield can be hit once all three ghosts are in state 2. Until then arrows fly through
    // it.
    if (!shield || state[1] != 2 || state[2] != 2 || state[3] != 2 ||
        !GameOther::getIsClickNode(shield, p, false, false)) {
        return false;
    }
    spendArrow(arrow);
    if (state[0] < kDefeated) {
        hitShield();
    }
    rearmLater();
    return true;
}

// The hit layer goes and the one beneath becomes the target; the fourth hit reaches the witch.
void UI_shoot::hitShield() {
    // The count rises first, so hits is 1 to 4 here and the fourth hit equals kDefeated.
    const int hits = ++battle()[0];
    engine::Node* place = shield->getParent();
    const auto& layers = place->getChildren();
    if (layers.size() >= 2) {
        // The layer being hit is taken to be the last child, so the next target is the one before
        // it: with five children that is index 3. It is picked before the old layer is removed,
        // since removal changes the list.
        engine::Node* next = layers[layers.size() - 2];
        next->setVisible(true);
        engine::Node* old = shield;
        shield = next;
        old->removeFromParent();
    }
    if (!witch) {
        return;
    }
    if (hits == kDefeated) {
        GameSoundManager::playEffect("witchdie.mp3");
        engine::Node* spot = place->getChildByName("nvwudonghua");
        // The smoke becomes a child of readerUINode, so the spot is converted into that node's
        // space. Without a child of that name the shield's parent gives the place.
        const engine::Vec2 at = readerUINode->convertToNodeSpace((spot ? spot : place)->getWorldPosition());
        engine::Sprite* smoke = engine::Sprite::create(kClearPicture);
        smoke->setPosition(at - engine::Vec2(50, 30));
        readerUINode->addChild(smoke);
        smoke->runAction(engine::Animate::create(GameOther::createAnimation(kWitchDeathAnimation)));
        // The listener is dropped first, so that the end of the death animation does not call what
        // was set for an earlier one.
        witch->setCompleteListener(nullptr);
        witch->setAnimation(0, "siwang", false);
        // She is hidden after 0.3 + 0.5 = 0.8 seconds, and from then on everythingGone() can
        // become true.
        witch->runAction(fadeAway(engine::Hide::create()));
    } else {
        GameSoundManager::playEffect(kWitchhitSound);
        showDuihuakuang();
        witch->setAnimation(0, "shoushang", false);
    }
    witch->runAction(shake());
}

// Takes an arrow out of play after a hit: its motion stops, it leaves the list, and the node
// removes itself once its particles have died out.
void UI_shoot::spendArrow(engine::ParticleSystem* arrow) {
    engine::RefPtr<engine::ParticleSystem> keep(arrow);
    arrow->stopSystem();
    arrow->setAutoRemoveOnFinish(true);
    arrow->setUserDataInt(1);
    arrow->stopAllActions();
    for (auto it = arrows.begin(); it != arrows.end(); ++it) {
        if (it->get() == arrow) {
            arrows.erase(it);
            break;
        }
    }
    setGlowVisible(false);
}

void UI_shoot::rearmLater() {
    // With no arrows left the bow stays empty after a hit.
    if (handOvers().archeryArrows <= 0) {
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kRearmDelay), engine::CallFunc::create([this] {
                                           setGlowVisible(true);
                                           if (loadedArrow) {
                                               loadedArrow->setVisible(true);
                                           }
                                       })));
}

void UI_shoot::setGlowVisible(bool visible) {
    if (engine::Node* glow = layoutNode("lizi_danvwu")) {
        glow->setVisible(visible);
    }
}

bool UI_shoot::everythingGone() const {
    // Without a witch the answer is no, so no result appears before she has been created. A null
    // ghost is dead and counts as gone, and so does one hidden at set-up.
    if (!witch || witch->isVisible()) {
        return false;
    }
    for (SpineNode* ghost : ghosts) {
        if (ghost && ghost->isVisible()) {
            return false;
        }
    }
    return true;
}
