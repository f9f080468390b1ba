// The button mediator's item neighbours: the item beside another, shadows, and the hop.

#include <cmath>
#include <limits>
#include "state/CommonAssets.h"

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "mediators/ButtonMediator.h"

namespace {

constexpr float kShadowReach = 150;
constexpr float kShadowFade = 0.1f;
constexpr float kJumpTime = 0.6f;
constexpr float kJumpHeight = 10;

// A null item or one without a parent gives an empty list, so the searches below end in null
// without calling their filters.
const std::vector<engine::Node*>& siblingsOf(engine::Node* item) {
    static const std::vector<engine::Node*> none;
    if (!item || !item->getParent()) {
        return none;
    }
    // Ties go to the earlier child, so the order must be settled before the search.
    item->getParent()->sortAllChildren();
    return item->getParent()->getChildren();
}

// The sibling with the smallest distance that the filter accepts; ties go to the earlier child.
template <typename Distance>
engine::Node* nearestSibling(engine::Node* item, Distance distance) {
    engine::Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::Node* sibling : siblingsOf(item)) {
        if (sibling == item) {
            continue;
        }
        float d = distance(sibling);
        if (d < bestDistance) {
            best = sibling;
            bestDistance = d;
        }
    }
    return best;
}

// The search starts at infinity and accepts only smaller distances, so a sibling with this value
// can't win; if all are rejected, the result is null.
constexpr float kRejected = std::numeric_limits<float>::infinity();

}  // namespace

// Looks to both sides and ignores height: for an item at x 100, a sibling at 130 (30 away) beats
// one at 60 (40 away). One at the same x is passed over.
engine::Node* ButtonMediator::findNearlyNode(engine::Node* item) {
    return nearestSibling(item, [item](engine::Node* sibling) {
        float dx = std::fabs(sibling->getPositionX() - item->getPositionX());
        return isShadowName(sibling->getName()) || dx == 0 ? kRejected : dx;
    });
}

// Keeps the sign of the distance, so only siblings to the right of the click target count: from x
// 100, one at 60 gives -40 and is rejected.
engine::Node* ButtonMediator::decodeClickToJump() {
    engine::Node* item = clickTargetNode;
    return nearestSibling(item, [item](engine::Node* sibling) {
        float dx = sibling->getPositionX() - item->getPositionX();
        return isShadowName(sibling->getName()) || dx <= 0 ? kRejected : dx;
    });
}

engine::Node* ButtonMediator::findYingziNode(engine::Node* item) {
    if (!item || !item->getParent()) {
        return nullptr;
    }
    // The shadow named after the item wins at any distance: "cup" takes "_cup". Only without one
    // does the nearest shadow count, up to and including 150 away in a straight line.
    engine::Node* named = item->getParent()->getChildByName("_" + item->getName());
    if (named && named != item) {
        return named;
    }
    return nearestSibling(item, [item](engine::Node* sibling) {
        float d = sibling->getPosition().distance(item->getPosition());
        return !isShadowName(sibling->getName()) || d > kShadowReach ? kRejected : d;
    });
}

engine::Node* ButtonMediator::decodeYingZi(engine::Node* item, bool show) {
    if (!item || item->getName() == "zhuomian_makeup") {
        return nullptr;
    }
    engine::Node* shadow = findYingziNode(item);
    if (!shadow) {
        return nullptr;
    }
    // A fade still running would work against the new one when hiding and showing follow closely.
    shadow->stopAllActions();
    shadow->runAction(show ? static_cast<engine::Action*>(engine::FadeIn::create(kShadowFade))
                           : engine::FadeOut::create(kShadowFade));
    return shadow;
}

void ButtonMediator::onEndYingzi(engine::Node* shadow) {
    if (!shadow) {
        return;
    }
    // Unlike decodeYingZi(), this also brings back a shadow that was hidden by its visible flag,
    // which a fade alone need not change.
    shadow->setVisible(true);
    shadow->stopAllActions();
    shadow->runAction(engine::FadeIn::create(kShadowFade));
}

// An item with a running action is left alone: the hop takes the current position as its landing
// point, so a second hop begun in mid-air would leave the item there.
void ButtonMediator::onClickToJump(engine::Node* item) {
    if (!item || item->getNumberOfRunningActions() > 0) {
        return;
    }
    onVirtualJump(item);
    decodeYingZi(item, false);
    GameSoundManager::playEffect(kJumpSound);
    engine::Action* hop =
        engine::Sequence::create(engine::JumpTo::create(kJumpTime, item->getPosition(), kJumpHeight, 1),
                                 engine::CallFunc::create([this, item] { onClickToJumpCallBack(item); }));
    hop->setTag(kTagJump);
    item->runAction(hop);
}

// Runs at the landing: the shadow returns, and the click target, held during the hop, is released.
void ButtonMediator::onClickToJumpCallBack(engine::Node* item) {
    decodeYingZi(item, true);
    setClickTargetNode(nullptr);
}

// The rules that hop the item to the right of the touched one; without one nothing hops and the
// gesture ends, so the next touch is not refused.
void ButtonMediator::hopNearestRight() {
    engine::Node* right = decodeClickToJump();
    // onClickToJump() would return silently for a busy item, and the callback that releases the
    // click target would not run; so that case is settled here.
    if (!right || right->getNumberOfRunningActions() > 0) {
        setClickTargetNode(nullptr);
        return;
    }
    onClickToJump(right);
}
