/*
 * Runs the choice of corset and prepares the lacing that follows. While shuyaoIndex is 0 no corset
 * is chosen; chooseIcon() sets it and starts a chain of timed actions, in which showShuyao()
 * shrinks the icons and scaleShuyao() brings the corset to full size and creates two ropes.
 * ropesReady goes false at the choice and true again when a rope has arrived, which keeps touches
 * from grabbing too early. Nodes are looked up by name when needed and may be null, so each use
 * has to allow for that. The frame update just keeps the ropes hanging together.
 */
#include "games/physics/UI_shuyao.h"

#include <algorithm>

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "games/physics/JointSprite.h"
#include "state/CommonAssets.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"

namespace {

constexpr int kCorsets = 3;
// Corset numbers start at 1, as in the layout's node names, so this is the third icon and not an
// index.
constexpr int kLockedCorset = 3;
constexpr float kIconGrowStep = 0.3f;

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

}  // namespace

UI_shuyao* UI_shuyao::create() { return engine::createAutoreleased<UI_shuyao>(); }

void UI_shuyao::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_shuyao::onRun() {
    ropesReady = true;
    lacedCount = 0;
    // Eyelet 0 on each side is where the rope starts, so the first one to lace is number 1.
    nextHole1 = nextHole2 = 1;
    shuyaoIndex = 0;
    // A new lacing is rated by its own wrong drops only.
    handOvers().corsetMisses = 0;
    // addRewardIcon() returns early without an instance, and it reads the list that
    // initRewardNode() fills, so these three steps keep their order.
    ButtonMediator::instance = this;
    initRewardNode();
    addRewardIcon();
    scheduleUpdate();
}

void UI_shuyao::initUI() { showSelectShuyao(); }

void UI_shuyao::update(float) { jointMove(); }

// Finds a node anywhere in the layout. A missing one is logged and comes back as null.
engine::Node* UI_shuyao::layoutChild(const std::string& name) const {
    engine::Node* node = GameReaderManager::getNodeFromParent(readerUINode, name);
    if (!node) {
        engine::log("UI_shuyao: jishuyao.csb has no node %s", name.c_str());
    }
    return node;
}

// Looks just among the panel's own children. That matters for princess_shuyao, a name that is also
// looked up in the whole layout. A missing panel has already been logged by layoutChild(), so it
// is not reported twice.
engine::Node* UI_shuyao::choicePanelChild(const std::string& name) const {
    engine::Node* panel = layoutChild("xuanshuyao");
    engine::Node* node = panel ? panel->getChildByName(name) : nullptr;
    if (panel && !node) {
        engine::log("UI_shuyao: xuanshuyao has no node %s", name.c_str());
    }
    return node;
}

engine::Node* UI_shuyao::icon(int i) const { return choicePanelChild("shuyao" + std::to_string(i) + "_xuan_shuyao"); }

engine::Node* UI_shuyao::eyelets(int side) const {
    if (shuyaoIndex == 0) {
        return nullptr;
    }
    // Corset 2 and side 1 give points2_1.
    return layoutChild("points" + std::to_string(shuyaoIndex) + "_" + std::to_string(side));
}

engine::Node* UI_shuyao::eyelet(int side, int k) const {
    engine::Node* holes = eyelets(side);
    // k counts from 0. Negative values are turned away before the cast to size_t, which would make
    // them huge.
    if (!holes || k < 0 || static_cast<size_t>(k) >= holes->getChildren().size()) {
        return nullptr;
    }
    return holes->getChildren().at(static_cast<size_t>(k));
}

// The choice -----------------------------------------------------------------------------------------

void UI_shuyao::initRewardNode() {
    GameData* data = GameData::getInstance();
    // Both lists live in the shared GameData, so nodes from an earlier run are cleared before this
    // layout's icon goes in.
    data->rewardLockVector.clear();
    data->rewardNodeVector.clear();
    data->rewardNodeVector.emplace_back(icon(kLockedCorset));
}

void UI_shuyao::addRewardIcon() {
    if (!ButtonMediator::instance) {
        return;
    }
    GameData* data = GameData::getInstance();
    const GameData::BoolList freed = data->gethuazhuangADVector();
    for (size_t k = 0; k < data->rewardNodeVector.size(); ++k) {
        // Entry k of the list belongs to flag k. An entry beyond the end of the flags gets no
        // lock.
        if (k < freed.size() && !freed[k]) {
            GameData::setRewardLockSprite(data->rewardNodeVector[k].get());
        }
    }
}

void UI_shuyao::showSelectShuyao() {
    if (engine::Node* backdrop = choicePanelChild("heisezhezhao")) {
        backdrop->setVisible(true);
        backdrop->setOpacity(0);
        backdrop->runAction(engine::FadeIn::create(0.5f));
    }
    for (int i = 1; i <= kCorsets; ++i) {
        engine::Node* each = icon(i);
        if (!each) {
            continue;
        }
        each->setScale(0);
        each->setVisible(true);
        // The icons pop up one after another, at 0, 0.3 and 0.6 seconds.
        each->runAction(engine::Sequence::create(engine::DelayTime::create(kIconGrowStep * static_cast<float>(i - 1)),
                                                 engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1))));
    }
}

// The rewarded video frees the locked corset; the touch makes no choice.
void UI_shuyao::claimLockedIcon(engine::Node* locked) {
    GameData::getInstance()->unlockRewardNode(locked);
    ADManager::showRewardInterstial();
}

void UI_shuyao::chooseIcon(int i) {
    // The number is set before showShuyao(), which reads it to tell the chosen icon from the
    // others. From here on touches go to the ropes.
    shuyaoIndex = i;
    // Grabs wait until the ropes have arrived.
    ropesReady = false;
    showShuyao();
    handOvers().chosenCorset = i;
    GameSoundManager::playEffect(kLiftbuttonSound);
}

void UI_shuyao::showShuyao() {
    engine::Node* chosen = icon(shuyaoIndex);
    engine::Node* target = choicePanelChild("shuyaosuoxiao");
    engine::Node* small = choicePanelChild("princess_shuyao");
    if (chosen && target) {
        // The icon waits 0.5 seconds, shrinks for 0.5 and hides. The small corset then takes over
        // its picture and rests for 1 second, so scaleShuyao() runs 2 seconds after the choice.
        chosen->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f),
            engine::Spawn::create(engine::MoveTo::create(0.5f, target->getPosition()),
                                  engine::ScaleTo::create(0.5f, target->getScaleX(), target->getScaleY())),
            engine::Hide::create(), engine::CallFunc::create([chosen, small] {
                auto* picture = dynamic_cast<engine::Sprite*>(chosen);
                engine::Node* first = small && !small->getChildren().empty() ? small->getChildren().front() : nullptr;
                auto* shown = dynamic_cast<engine::Sprite*>(first);
                if (picture && shown && picture->getTexture()) {
                    shown->setTexture(picture->getTexture());
                    // The rectangle is copied with the texture, since the picture may be just one
                    // part of a larger sheet.
                    shown->setTextureRect(picture->getTextureRect());
                }
                showNode(first, true);
            }),
            engine::DelayTime::create(1), engine::CallFunc::create([this] { scaleShuyao(); })));
    }
    float shrinkDelay = 0;
    for (int i = 1; i <= kCorsets; ++i) {
        engine::Node* other = i == shuyaoIndex ? nullptr : icon(i);
        if (!other) {
            continue;
        }
        other->runAction(engine::Sequence::create(engine::DelayTime::create(shrinkDelay),
                                                  engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 0))));
        // The delay grows for icons that really shrink, so the two others start at 0 and 0.3
        // seconds. The second is gone at 0.8, when the backdrop begins to fade.
        shrinkDelay += 0.3f;
    }
    if (engine::Node* backdrop = choicePanelChild("heisezhezhao")) {
        backdrop->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::FadeOut::create(0.3f)));
    }
}

// Two different nodes share the name: the small one in the panel travels to the place and scale of
// the large one, which serves as a marker here. The position is used unconverted, so both parents
// need matching coordinates.
void UI_shuyao::scaleShuyao() {
    engine::Node* small = choicePanelChild("princess_shuyao");
    engine::Node* large = layoutChild("princess_shuyao");
    if (!small || !large) {
        return;
    }
    const std::string corset = "shuyao" + std::to_string(shuyaoIndex);
    small->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(2, large->getPosition()),
                              engine::ScaleTo::create(2, large->getScaleX(), large->getScaleY())),
        engine::CallFunc::create([this, small, corset] {
            // From here the real corset replaces the travelling picture, which is hidden as the
            // layout's own parts and eyelets appear.
            GameSoundManager::playEffect("shudai_shuyao.mp3");
            if (!small->getChildren().empty()) {
                small->getChildren().front()->setVisible(false);
            }
            showNode(layoutChild(corset + "_ji_shuyao"), true);
            engine::Node* side1 = layoutChild(corset + "_1");
            showNode(side1, true);
            showNode(eyelets(1), true);
            showNode(eyelets(2), true);
            engine::Node* guide = side1 ? side1->getChildByName("suolve_shuyao") : nullptr;
            if (guide) {
                guide->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeIn::create(1.5f), engine::FadeOut::create(1.5f))));
                GameOther::nodeEaseMoveInOrOut(guide, true, true, 1, 500);
            }
            if (engine::Node* shadow = side1 ? side1->getChildByName("_suolve_shuyao") : nullptr) {
                GameOther::nodeEaseMoveInOrOut(shadow, true, true, 1, 500);
            }
            engine::Node* start1 = eyelet(1, 0);
            engine::Node* start2 = eyelet(2, 0);
            // The ropes come as a pair, each from eyelet 0 of its side, rope 1 from the left and
            // rope 2 from the right. Angle 0 means that their links follow the handle from the
            // start.
            if (start1 && start2) {
                createRope(start1->getPosition(), true, true, 0, false);
                createRope(start2->getPosition(), false, false, 0, false);
            }
        })));
}
