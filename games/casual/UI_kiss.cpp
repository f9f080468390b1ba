/*
 * Shows the couple apart or kissing, turns held touches into kisses and sets up the faces, the
 * heart bars and the tutorial. Control meets in kissState, which touches, the tutorial and a catch
 * all go through; it sets the phase, the looping sounds and the "update" tick that fills the bars.
 * Node lookups may give null, and setShown accepts that, so a missing node costs a log line and
 * not a crash there. onRun has to come before initUI, because it sets _needGuide and creates the
 * creature that guide() hides.
 */
#include "games/casual/UI_kiss.h"

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/LoadingBar.h"
#include "games/casual/KissAssets.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

constexpr float kInterstitialDelay = 0.25f;

// The face node is looked up under the owner, and its first child runs the numbered animation. The
// wait, in seconds, comes before every round, not just the first.
struct FaceAnimation {
    const char* owner;
    const char* face;
    int animation;
    float wait;
};

constexpr FaceAnimation kFaces[] = {
    {"wangzidaiji", "normalface", 7, 2.0f},
    {"wangzidaiji", "shyface", 8, 2.0f},
    {"gongzhudaiji", "normalface", 10, 3.3f},
    {"wangziqinwen", "face", 9, 2.0f},
};

}  // namespace

UI_kiss* UI_kiss::create() { return engine::createAutoreleased<UI_kiss>(); }

void UI_kiss::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_kiss::onExit() {
    // The creatures may outlive this layer for a moment while the house is replaced.
    for (SpineNode* creature : _disturbers) {
        // The listeners capture this layer as a raw pointer, so a creature animating after the
        // layer is gone would call into freed memory.
        creature->setStartListener(nullptr);
        creature->setCompleteListener(nullptr);
        creature->setEndListener(nullptr);
    }
    // Null once endGuide has run. Only a start listener was ever set on this bush, so there is
    // nothing else to clear.
    if (_guideBush) {
        _guideBush->setStartListener(nullptr);
    }
    ButtonMediator::onExit();
}

void UI_kiss::onRun() {
    ButtonMediator::instance = this;
    _readyForDisturb = true;
    _needGuide = true;
    _phase = KissPhase::apart;
    _failAnimPlaying = false;
    _skipTouchEnd = false;
    // Percent drained per 0.02 s tick; filling adds a tenth of it. A full bar thus takes about 301
    // ticks (6 s) to fill and 31 ticks (0.6 s) to drain.
    _barStep = 3.33f;
    _guideStep = GuideStep::handKisses;
    // The tutorial's staged catch raises this to 0, so only the player's own catches reach
    // ratingFor.
    _caughtCount = -1;
    startFaces();
    createCreatures();
    if (!_needGuide) {
        schedule([this](float dt) { updateAnimationCheck(dt); }, "updateAnimationCheck");
    }
}

engine::Node* UI_kiss::layoutChild(const std::string& name) const {
    engine::Node* node = GameReaderManager::getNodeFromParent(readerUINode, name);
    if (!node) {
        engine::log("UI_kiss: kiss.csb has no node %s", name.c_str());
    }
    return node;
}

engine::Node* UI_kiss::layoutChild(const std::string& parent, const std::string& name) const {
    engine::Node* owner = layoutChild(parent);
    engine::Node* node = owner ? owner->getChildByName(name) : nullptr;
    // A missing parent was already logged by the one-name lookup, so only a missing child is
    // reported here.
    if (owner && !node) {
        engine::log("UI_kiss: kiss.csb has no node %s/%s", parent.c_str(), name.c_str());
    }
    return node;
}

void UI_kiss::setShown(engine::Node* node, bool shown) const {
    if (node) {
        node->setVisible(shown);
    }
}

// Each face waits, then plays its frames, for ever.
void UI_kiss::startFaces() {
    for (const FaceAnimation& face : kFaces) {
        engine::Node* node = layoutChild(face.owner, face.face);
        if (!node || node->getChildren().empty()) {
            continue;
        }
        node->getChildren().front()->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(face.wait),
                                     engine::Animate::create(GameOther::createAnimation(face.animation)))));
    }
}

void UI_kiss::initUI() {
    if (_needGuide) {
        guide();
    }
    engine::Node* frames[] = {layoutChild("jindu1"), layoutChild("jindu2"), layoutChild("jindu3")};
    engine::LoadingBar** bars[] = {&_heartBar1, &_heartBar2, &_heartBar3};
    for (int i = 0; i < 3; ++i) {
        // A first child of another type casts to null, which is logged below; fillBar and drainBar
        // then skip that bar.
        engine::Node* first =
            frames[i] && !frames[i]->getChildren().empty() ? frames[i]->getChildren().front() : nullptr;
        *bars[i] = dynamic_cast<engine::LoadingBar*>(first);
        if (frames[i] && !*bars[i]) {
            engine::log("UI_kiss: jindu%d has no loading bar", i + 1);
        }
    }
    // Visibility doubles as the unlock: fillBar ignores hidden bars, and a bar that reaches 100
    // shows the next one.
    setShown(_heartBar2, false);
    setShown(_heartBar3, false);
}

engine::LoadingBar* UI_kiss::getHeartBar(int bar) const {
    engine::LoadingBar* const bars[] = {_heartBar1, _heartBar2, _heartBar3};
    // Callers may step past the ends: when the last bar fills, fillBar asks for bar 3 and gets
    // null, which setShown ignores.
    return bar >= 0 && bar < 3 ? bars[bar] : nullptr;
}

SpineNode* UI_kiss::getDisturber(int listIndex) const {
    return listIndex >= 0 && listIndex < static_cast<int>(_disturbers.size()) ? _disturbers[listIndex] : nullptr;
}

bool UI_kiss::onTouchBeganVirtual(engine::Touch* touch) {
    if (!getCanTouch()) {
        return false;
    }
    // Tested before any kiss can start, so a touch under the result panel never sets the couple
    // kissing again.
    if (engine::Node* ok = readerUINode ? readerUINode->getChildByTag(kTagResultButton) : nullptr) {
        // A tap counts only while the button has no action running.
        if (ok->getNumberOfRunningActions() == 0 && GameOther::getIsClickNode(ok, touch->getLocation(), false, false)) {
            GameOther::anniuEffect1(ok);
            afterDelay(kInterstitialDelay, [] { ADManager::showCBInterstial(); });
        }
        return false;
    }
    if (_failAnimPlaying) {
        // Touching while a creature still looks counts as caught; the touches stay off while the bars drain.
        _skipTouchEnd = true;
        shineAndRestart();
        return true;
    }
    kissState(true, false);
    return true;
}

void UI_kiss::onTouchMovedVirtual(engine::Touch*) {}

void UI_kiss::onTouchEndedVirtual(engine::Touch*) {
    // The early touch was already punished. Without this, a release after the drain had ended
    // would call kissState(false, false) and swap the shy faces for the usual ones.
    if (_skipTouchEnd) {
        _skipTouchEnd = false;
        return;
    }
    // A release during the drain is ignored, because the catch has already ended the kiss.
    if (getCanTouch()) {
        kissState(false, false);
    }
}

void UI_kiss::onVirtualDropBegin(engine::Touch*) {}
void UI_kiss::onVirtualDropMove(engine::Touch*) {}
void UI_kiss::onVirtualDropEnd(engine::Touch*) {}

// The caught flag matters only when kiss is false. Both directions set every node they own, so a
// repeated call with the same arguments leaves the same picture.
void UI_kiss::kissState(bool kiss, bool caught) {
    engine::Node* prince = layoutChild("wangzidaiji");
    engine::Node* princess = layoutChild("gongzhudaiji");
    engine::Node* kissingPrince = layoutChild("wangziqinwen");
    engine::Node* kissingPrincess = layoutChild("gongzhu2_kiss");
    if (kiss) {
        GameSoundManager::playLoopEffect(kKissingSound);
        GameSoundManager::playLoopEffect(kHeartfillSound);
        _phase = KissPhase::kissing;
        setShown(prince, false);
        setShown(princess, false);
        setShown(kissingPrince, true);
        setShown(kissingPrincess, true);
        // The key "update" is what the unschedule calls here, in shineAndRestart and in the fill
        // tick name; they must stay the same.
        schedule([this](float dt) { update(dt); }, 0.02f, "update");
        setShown(layoutChild("wangzidaiji", "normalface"), false);
        setShown(layoutChild("wangziqinwen", "face"), true);
        return;
    }
    GameSoundManager::stopLoopEffect(kKissingSound);
    GameSoundManager::stopLoopEffect(kHeartfillSound);
    // shineAndRestart overwrites this with caught after the call, so it must set its phase last.
    _phase = KissPhase::apart;
    setShown(prince, true);
    setShown(princess, true);
    setShown(kissingPrince, false);
    setShown(kissingPrincess, false);
    if (caught) {
        GameSoundManager::playEffect("kissfail.mp3");
    }
    showPrinceFaces(caught);
    unschedule("update");
}

// The idle pair's faces: shy and blushing after a catch, else their usual ones.
void UI_kiss::showPrinceFaces(bool shy) {
    // The shy set stays until the next kissState(false, false), normally the release that ends the
    // next kiss.
    setShown(layoutChild("wangzidaiji", "normalface"), !shy);
    setShown(layoutChild("wangzidaiji", "shyface"), shy);
    setShown(layoutChild("wangzidaiji", "wangzi1_1_kiss"), !shy);
    setShown(layoutChild("wangzidaiji", "wangzi1_2_kiss"), !shy);
    setShown(layoutChild("wangzidaiji", "wangzi1_4_kiss"), shy);
    setShown(layoutChild("wangzidaiji", "wangzi1_5_kiss"), shy);
    setShown(layoutChild("gongzhudaiji", "normalface"), !shy);
    setShown(layoutChild("gongzhudaiji", "gongzhulian1_2"), shy);
}

// Several delays may be pending at once, and each call sees the state at the time it fires, not at
// the time it was requested.
void UI_kiss::afterDelay(float delay, std::function<void()> call) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(call))));
}

void UI_kiss::playLater(const char* sound, float delay) {
    if (!sound) {
        return;
    }
    // The lambda keeps its own copy of the name, so the caller's text need not live until the
    // delay ends.
    const std::string file = sound;
    afterDelay(delay, [file] { GameSoundManager::playEffect(file); });
}
