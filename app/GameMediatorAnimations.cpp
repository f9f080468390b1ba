// The opening and closing animations of a mediator's layout.
#include "app/GameMediator.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"

namespace {

float halfWindowHeight() { return engine::Director::getInstance()->getWinSize().height * 0.5f; }

// Both axes: a layout stretched to the window keeps its shape when it pops back.
engine::Vec2 scaleOf(engine::Node* node) { return engine::Vec2(node->getScaleX(), node->getScaleY()); }

}  // namespace

void GameMediator::onAction() {
    if (!readerUINode) {
        return;
    }
    readerUINode->stopAllActions();
    // The scale is read before it is set to 0, since it is the size to grow back to: a layout at
    // (1.2, 1) ends at (1.2, 1).
    const engine::Vec2 scale = scaleOf(readerUINode);
    readerUINode->setScale(0);
    readerUINode->runAction(engine::ScaleTo::create(0.5, scale.x, scale.y));
}

void GameMediator::onEnd() {
    // onEndAction shares this flag, so once either kind of closing has begun a second request does
    // nothing.
    if (_isEnding) {
        return;
    }
    _isEnding = true;
    engine::Action* scaleAway = engine::ScaleTo::create(0.5, 0);
    engine::Action* removeMediator = engine::CallFunc::create([this] { removeFromParent(); });
    // With no layout to shrink, the mediator runs the removal itself and goes without an
    // animation.
    if (!readerUINode) {
        runAction(removeMediator);
        return;
    }
    readerUINode->stopAllActions();
    readerUINode->runAction(engine::Sequence::create(scaleAway, removeMediator));
}

void GameMediator::onStartAction(int mode) {
    auto* callBack = engine::CallFunc::create([this] { onStartActionCallBack(); });
    // Mode 1 grows the layout in place, and any other mode slides the whole mediator down. In a
    // window 1024 high it starts at y 512 and settles on 0 after 0.8 s, running slightly past 0
    // first because of EaseBackOut.
    if (mode == 1) {
        if (!readerUINode) {
            return;
        }
        const engine::Vec2 scale = scaleOf(readerUINode);
        readerUINode->setScale(0);
        readerUINode->runAction(engine::Sequence::create(
            engine::EaseBackOut::create(engine::ScaleTo::create(0.8, scale.x, scale.y)), callBack));
        return;
    }
    setPositionY(halfWindowHeight());
    runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(0.8, engine::Vec2(getPositionX(), 0))), callBack));
}

void GameMediator::onStartActionCallBack() {}

void GameMediator::onEndAction(int mode) {
    if (_isEnding) {
        return;
    }
    _isEnding = true;
    auto* callBack = engine::CallFunc::create([this] { onEndActionCallBack(); });
    if (mode == 1) {
        if (!readerUINode) {
            return;
        }
        readerUINode->runAction(
            engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(0.8, 0)), callBack));
        return;
    }
    runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(0.8, engine::Vec2(getPositionX(), halfWindowHeight()))),
        callBack));
}

// Unlike onEnd, this does not remove the mediator. What follows the animation is left to the
// subclass's onVirtualEndAction.
void GameMediator::onEndActionCallBack() { onVirtualEndAction(); }
