// GameOther's shared state and its small bookkeeping operations.
#include "state/GameOther.h"

#include "engine/base/ResetRegistry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "state/GuideHand.h"
#include "state/HostCall.h"

float GameOther::bgVolume = 0.7f;
float GameOther::_volume = 0.7f;
std::vector<engine::Sprite*> GameOther::starVector;
engine::Node* GameOther::listTouchingNode = nullptr;
std::map<engine::Node*, engine::RefPtr<engine::SpriteFrame>> GameOther::listSpriteFrameMap;
engine::Sprite* GameOther::arrowSprite = nullptr;

void GameOther::clearlistTouchingNode() {
    // The touched node is a plain pointer and is only forgotten, while clearing the map releases
    // the sprite frames it holds.
    listTouchingNode = nullptr;
    listSpriteFrameMap.clear();
}

void GameOther::setPointSingle() { tula::callHostStatic("setPointSingle"); }

void GameOther::arrowRemoveFunc() {
    if (!arrowSprite) {
        return;
    }
    arrowSprite->removeFromParent();
    // The pointer owns nothing, so it must be cleared once the sprite is removed; a second call
    // then returns early.
    arrowSprite = nullptr;
}

void GameOther::removeClickHandFunc(engine::Node* parent) {
    // clickHandFunc adds both hands together, so the open one stands for the set. The ripple first
    // appears half a second later.
    if (!parent || !parent->getChildByTag(kTagOpenHand)) {
        return;
    }
    parent->removeChildByTag(kTagOpenHand);
    parent->removeChildByTag(kTagPressedHand);
    parent->removeChildByTag(kTagRipple);
}

void GameOther::reset() {
    bgVolume = 0.7f;
    _volume = 0.7f;
    for (engine::Sprite* star : starVector) {
        // Pairs with the retain in starEffect. clearEffect takes out the stars it releases, so
        // none is released twice.
        star->release();
    }
    starVector.clear();
    clearlistTouchingNode();
    // Only forgets the arrow; unlike arrowRemoveFunc, it does not take it off its parent.
    arrowSprite = nullptr;
}

namespace {
// Registered at load time so a director reset always brings the statics back.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("GameOther", [] { GameOther::reset(); });
    return true;
}();
}  // namespace
