// The heart bars of the kiss game: filling while kissing, the floating hearts, a catch and its drain, the end.
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "games/casual/UI_kiss.h"
#include "state/GameOther.h"

namespace {

constexpr int kBarCount = 3;
// A heart floats up once in this many + 1 ticks on the first bar, once in 101 on the others.
constexpr int kFirstBarHeartOdds = 30;
constexpr int kOtherBarHeartOdds = 100;
constexpr float kHeartsFrom = 20;
constexpr float kHeartsTo = 80;
constexpr float kFull = 100;
constexpr float kTick = 0.02f;
constexpr int kMostCatchesForTwoStars = 10;

}  // namespace

void UI_kiss::update(float) {
    for (int bar = 0; bar < kBarCount; ++bar) {
        if (fillBar(bar, bar == 0 ? kFirstBarHeartOdds : kOtherBarHeartOdds)) {
            return;
        }
    }
    unschedule("update");
}

// False when the bar is not the one to fill (missing, hidden or full).
bool UI_kiss::fillBar(int bar, int heartOdds) {
    engine::LoadingBar* heartBar = getHeartBar(bar);
    if (!heartBar || !heartBar->isVisible() || heartBar->getPercent() >= kFull) {
        return false;
    }
    heartBar->setPercent(heartBar->getPercent() + _barStep / 10);
    const float percent = heartBar->getPercent();
    if (percent >= kHeartsFrom && percent <= kHeartsTo && engine::randomInt(0, heartOdds) == 0) {
        heartMove(bar);
    }
    if (percent >= kFull) {
        setShown(getHeartBar(bar + 1), true);
        GameSoundManager::playEffect("heartfull.mp3");
        if (bar == kBarCount - 1) {
            showResult();
        }
    }
    return true;
}

void UI_kiss::heartMove(int bar) {
    engine::Node* start = layoutChild("piaoxin1_kiss");
    engine::Node* frame = layoutChild("jindu" + std::to_string(bar + 1));
    engine::LoadingBar* heartBar = getHeartBar(bar);
    if (!readerUINode || !start || !frame || !heartBar) {
        return;
    }
    engine::Sprite* heart =
        engine::Sprite::create(engine::randomInt(0, 1) == 0 ? "piaoxin1_kiss.png" : "piaoxin2_kiss.png");
    heart->setPosition(start->getPosition());
    heart->setScale(0);
    readerUINode->addChild(heart);
    const engine::Vec2 target = readerUINode->convertToNodeSpace(frame->convertToWorldSpace(heartBar->getPosition()));
    heart->runAction(engine::Sequence::create(
        engine::CardinalSplineTo::create(1.5, std::vector<engine::Vec2>{start->getPosition(), target}, 0),
        engine::FadeOut::create(0.2), engine::RemoveSelf::create()));
    heart->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1)));
}

void UI_kiss::shineAndRestart() {
    ++_caughtCount;
    kissState(false, true);
    _phase = KissPhase::caught;
    schedule([this](float dt) { updateLoadingbarBack(dt); }, kTick, "updateLoadingbarBack");
    unschedule("update");
}

void UI_kiss::updateLoadingbarBack(float) {
    for (int bar = kBarCount - 1; bar >= 0; --bar) {
        if (drainBar(bar)) {
            return;
        }
    }
    // Nothing was left to drain (a catch with empty bars): the touches still come back.
    drainDone();
}

// False when the bar has nothing to drain (missing, hidden or empty).
bool UI_kiss::drainBar(int bar) {
    engine::LoadingBar* heartBar = getHeartBar(bar);
    if (!heartBar || !heartBar->isVisible() || heartBar->getPercent() <= 0) {
        return false;
    }
    heartBar->setPercent(heartBar->getPercent() - _barStep);
    if (heartBar->getPercent() <= 0) {
        if (bar > 0) {
            setShown(getHeartBar(bar - 1), true);
        } else {
            drainDone();
        }
    }
    return true;
}

void UI_kiss::drainDone() {
    unschedule("updateLoadingbarBack");
    // During the tutorial the touches still wait for its last step (getCanTouch).
    _phase = KissPhase::apart;
    _readyForDisturb = true;
}

int UI_kiss::ratingFor(int caughtCount) {
    if (caughtCount <= 0) {
        return 0;
    }
    return caughtCount <= kMostCatchesForTwoStars ? 1 : 2;
}

// The kiss and the warnings stop, so a finger still down is not caught under the result panel.
void UI_kiss::showResult() {
    kissState(false, false);
    stopPlanning();
    GameOther::show_result(readerUINode, ratingFor(_caughtCount));
}
