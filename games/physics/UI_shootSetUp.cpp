// The archery house's set-up: the witch, her shield layers and ghosts fading in, and the swinging bow.
#include <string>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scheduler/Scheduler.h"
#include "games/physics/ArcheryAssets.h"
#include "games/physics/UI_shoot.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {

// One layer goes with each hit, so this has to match the number of hits that defeats the witch in
// the frame step.
constexpr int kShieldLayers = 4;
const engine::Vec2 kWitchPosition = kDesignCentre;
const engine::Vec2 kGhostPositions[] = {{780, 291}, {588, 381}, {614, 568}};
// When each ghost starts to fade in.
constexpr float kGhostDelays[] = {4, 3, 2};
constexpr float kFadeIn = 0.5f;

std::string shieldName(int layer) { return "baohuzhao" + std::to_string(layer) + "_danvwu"; }

// A ghost's endless pulse once it is in.
engine::Action* ghostPulse(int i) {
    // Each ghost breathes between full opacity and 150 at its own pace, a full cycle taking 2, 4
    // or 3 seconds for i = 0, 1 or 2, so they drift out of step.
    if (i == 0) {
        return engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(1, 150), engine::FadeTo::create(1, 255)));
    }
    if (i == 1) {
        return engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeIn::create(2), engine::FadeTo::create(2, 150)));
    }
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.5, 150), engine::FadeTo::create(1.5, 255)));
}

engine::Action* swingForever(float low, float high) {
    // RotateTo takes absolute angles, so the swing stays between low and high however often it
    // repeats. One full cycle takes 4 seconds.
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(2, low), engine::RotateTo::create(2, high)));
}

engine::Action* swingOnce(float low, float high, float rest) {
    // Three turns of 2 seconds make 6 seconds, the same time that swingOnceAndSettle() waits
    // before it shows the aim line and the hand.
    return engine::Sequence::create(engine::RotateTo::create(2, low), engine::RotateTo::create(2, high),
                                    engine::RotateTo::create(2, rest));
}

}  // namespace

// Builds the scene from the state kept in battle(), so a round can resume with shield layers gone
// and ghosts hurt or dead.
void UI_shoot::createAnimation() {
    if (!readerUINode) {
        return;
    }
    witch = GameOther::create_skeleton(readerUINode, "nvwu", "daiji", kWitchPosition, true);
    witch->setLocalZOrder(-1);
    // The guided shot needs just the witch, so the laugh, the shield and the ghosts are left out.
    if (handOvers().archeryGuided) {
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create([] {
                                           GameSoundManager::playEffect(kWitchlaughSound);
                                       })));
    const int hits = battle()[0];
    // A witch who has taken all four hits is hidden at once, because everythingGone() judges her
    // by visibility.
    if (hits > 3) {
        witch->setVisible(false);
    }
    createShield(hits);
    witch->setOpacity(0);
    witch->runAction(engine::FadeIn::create(kFadeIn));
    createGhosts();
}

// Layers 1 … hits are gone; layer hits + 1 is the one to hit, fading in later the more hits it took.
void UI_shoot::createShield(int hits) {
    engine::Node* place = layoutNode("nvwu");
    // The second limit keeps a hit count above four from asking for layers that do not exist.
    for (int layer = 1; layer <= hits && layer <= kShieldLayers; ++layer) {
        if (engine::Node* gone = place ? place->getChildByName(shieldName(layer)) : nullptr) {
            gone->removeFromParent();
        }
    }
    // After 2 hits the target is layer 3. After 4 hits, or without the parent node, shield is null
    // and testShield() lets arrows pass.
    shield = hits < kShieldLayers && place ? place->getChildByName(shieldName(hits + 1)) : nullptr;
    if (!shield) {
        return;
    }
    shield->setVisible(true);
    shield->setOpacity(0);
    // The wait is 1 second with no hits and 2.5 seconds after three.
    shield->runAction(
        engine::Sequence::create(engine::DelayTime::create(1 + 0.5 * hits), engine::FadeIn::create(kFadeIn)));
}

void UI_shoot::createGhosts() {
    const std::vector<int>& state = battle();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "xiaogui" + std::to_string(i + 1);
        SpineNode* ghost = GameOther::create_skeleton(readerUINode, name, "daiji", kGhostPositions[i], true);
        ghosts[static_cast<size_t>(i)] = ghost;
        const int ghostState = state[static_cast<size_t>(i + 1)];
        ghost->setSkin(ghostState == 1 ? "pifu2" : "pifu1");
        ghost->setSlotsToSetupPose();
        // A dead ghost still gets a node, but a hidden one, which the frame step counts as gone.
        ghost->setVisible(ghostState < 2);
        const engine::Size box = ghost->getBoundingBox().size;
        // The ghost moves right and up by half its box: a box of 100 by 80 adds 50 and 40. The box
        // is read after the skin is set, so it belongs to the skin on show.
        ghost->setPosition(ghost->getPosition() + engine::Vec2(box.width / 2, box.height / 2));
        ghost->setOpacity(0);
        // A dead second ghost needs no actions. The first ghost must run its steps even when it is
        // dead and hidden, because they end in onGhostOneIn(), which starts the game.
        if (i == 1 && ghostState >= 2) {
            continue;
        }
        // The delays fall with i, so the third ghost appears first and the first ghost last. Its
        // fade ends at 4 + 0.5 = 4.5 seconds, when the others are already in.
        std::vector<engine::Action*> steps{engine::DelayTime::create(kGhostDelays[i]), engine::FadeIn::create(kFadeIn)};
        if (i == 0) {
            steps.push_back(engine::CallFunc::create([this] { onGhostOneIn(); }));
        }
        ghost->runAction(engine::Sequence::create(steps));
        // The pulse waits for the fade-in to end, since both change the opacity. For the second
        // ghost that is 3 + 0.5 = 3.5 seconds.
        ghost->runAction(engine::Sequence::create(engine::DelayTime::create(kGhostDelays[i] + kFadeIn), ghostPulse(i)));
    }
}

void UI_shoot::onGhostOneIn() {
    ready = true;
    showQipao();
    // In the free game the bow and the frame step start here, so no arrow is stepped before the
    // first ghost's fade has run its course.
    if (!handOvers().archeryGuided) {
        gongjianLogic();
        scheduleUpdate();
    }
}

void UI_shoot::gongjianLogic() {
    if (auto* line = dynamic_cast<engine::LoadingBar*>(layoutNode("xuxian_dannvwu"))) {
        // The line starts empty, and updateXuxian() fills it from there in the guided shot.
        line->setPercent(0);
    }
    if (handOvers().archeryGuided) {
        swingOnceAndSettle();
    } else {
        swingNormally();
    }
    armBow();
}

// Bow, head and arm turn through different angles but share the same 2 second turns, so they stay
// in time with each other.
void UI_shoot::swingNormally() {
    if (engine::Node* bow = layoutNode("gong_danvwu")) {
        bow->runAction(swingForever(-30, 15));
    }
    if (engine::Node* head = layoutNode("tou_danvwu")) {
        head->runAction(swingForever(-15, 7));
    }
    if (engine::Node* arm = layoutNode("zuobi_danvwu")) {
        arm->runAction(swingForever(-35, 20));
    }
}

// The guided shot: one swing, then bow and aim line settle where the free shot hits the witch.
void UI_shoot::swingOnceAndSettle() {
    if (engine::Node* cover = layoutNode("danvwucover")) {
        cover->setVisible(true);
        cover->setOpacity(0);
        cover->runAction(engine::FadeIn::create(kFadeIn));
    }
    // Bow and aim line share the same angles, so the line keeps pointing along the arrow. The last
    // column is the angle each part rests at.
    const struct {
        const char* name;
        float low, high, rest;
    } swings[] = {{"gong_danvwu", -30, 15, -15},
                  {"xuxian_dannvwu", -30, 15, -15},
                  {"tou_danvwu", -15, 7, 0},
                  {"zuobi_danvwu", -35, 20, -20}};
    for (const auto& swing : swings) {
        if (engine::Node* node = layoutNode(swing.name)) {
            node->runAction(swingOnce(swing.low, swing.high, swing.rest));
        }
    }
    // The first call comes after 6 seconds, when the three turns are over, so the line is drawn
    // with the bow at rest. The hand below waits just as long.
    schedule([this](float dt) { updateXuxian(dt); }, 0.01f, engine::Scheduler::REPEAT_FOREVER, 6, "updateXuxian");
    runAction(engine::Sequence::create(engine::DelayTime::create(6), engine::CallFunc::create([this] {
                                           const float scale = GameOther::getWindowSmallScale();
                                           GameOther::clickHandFunc(this, layoutNode("handposition"), scale, scale,
                                                                    false);
                                       })));
}

// The arrow on the bow, with its glow.
void UI_shoot::armBow() {
    engine::Node* arrowPicture = layoutNode("jian_danvwu");
    // An arrow that is already loaded is kept, so a second call does not add another effect.
    if (!arrowPicture || loadedArrow) {
        return;
    }
    engine::Node* marker = arrowPicture->getChildByName("lizi");
    const engine::Vec2 at = marker ? marker->getPosition() : engine::Vec2::ZERO;
    loadedArrow =
        dynamic_cast<engine::ParticleSystem*>(GameOther::create_particle(arrowPicture, kPhotoTailEffect, at, 0.5f, ""));
}

// The guided aim line draws itself, stays a moment and starts again.
void UI_shoot::updateXuxian(float) {
    // aimStep does two jobs. While the line fills it is the percentage added per call: from 0 with
    // a step of 3, it takes 34 calls to reach 100. Then it counts the pause, rising from 3 to 50
    // in 47 calls, after which the line is emptied and the step is 3 again.
    auto* line = dynamic_cast<engine::LoadingBar*>(layoutNode("xuxian_dannvwu"));
    if (!line) {
        return;
    }
    if (line->getPercent() < 100) {
        line->setPercent(line->getPercent() + static_cast<float>(aimStep));
        return;
    }
    aimStep += 1;
    if (aimStep >= 50) {
        line->setPercent(0);
        aimStep = 3;
    }
}
