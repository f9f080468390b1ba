/*
 * Gives screens a common base: single touches become overridable calls, the back key asks for the
 * exit dialog, and a guide hand can be shown. onEnter registers a listener that calls the virtual
 * handlers, so a subclass changes the behaviour by overriding them. The moving hands are built on
 * addHead and share head, while _oneMoveHeadStart links the one-way hand to its return step.
 */
#include "app/GameMediator.h"

#include "app/ADManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"

GameMediator* GameMediator::create() { return engine::createAutoreleased<GameMediator>(); }

GameMediator::~GameMediator() = default;

bool GameMediator::init() { return engine::Layer::init(); }

void GameMediator::onEnter() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The value is copied into the listener here, so a later setSwallowTouches on the mediator
    // does not reach this listener.
    listener->setSwallowTouches(getSwallowTouches());
    engine::Layer::onEnter();
}

void GameMediator::onExit() { engine::Layer::onExit(); }

// Refusing the touch means no move or end follows for it. A subclass that wants them returns true
// from its override.
bool GameMediator::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
void GameMediator::onTouchMoved(engine::Touch*, engine::Event*) {}
void GameMediator::onTouchEnded(engine::Touch*, engine::Event*) {}
void GameMediator::onTouchCancelled(engine::Touch*, engine::Event*) { engine::logText("62"); }

void GameMediator::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (code == engine::KeyCode::KEY_BACK) {
        ADManager::showAlert();
    }
}

bool GameMediator::onTouchBeganVirtual(engine::Touch*) { return false; }
void GameMediator::onTouchMovedVirtual(engine::Touch*) {}
void GameMediator::onTouchEndedVirtual(engine::Touch*) {}
void GameMediator::onVirtualEndAction() {}

void GameMediator::decodeNodeVisibleTrue(engine::Node* node) {
    if (node) {
        node->setVisible(true);
    }
}

void GameMediator::decodeNodeVisibleFalse(engine::Node* node) {
    if (node) {
        node->setVisible(false);
    }
}

void GameMediator::addHead(engine::Node* parent, const engine::Vec2& position) {
    // A hand that still has a parent is kept and the new position ignored. One whose parent has
    // gone is replaced through setHead below.
    if (!parent || hasHead()) {
        return;
    }
    engine::Sprite* hand = engine::Sprite::create("head.png");
    // The anchor is the middle of the left edge, so position marks that point of the picture, not
    // its centre.
    hand->setAnchorPoint(engine::Vec2(0, 0.5f));
    parent->addChild(hand);
    hand->setPosition(position);
    setHead(hand);
}

void GameMediator::addMoveHead(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to) {
    addHead(parent, from);
    if (head) {
        head->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(1.6, to), engine::MoveTo::create(1.6, from))));
    }
}

void GameMediator::addOneMoveHead(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to) {
    addHead(parent, from);
    _oneMoveHeadStart = from;
    if (head) {
        // The hand travels one way: 1.6 s of movement, 0.5 s of fading, then the callback puts it
        // back at _oneMoveHeadStart, fully opaque. Without that step later rounds would run unseen
        // at the end point, because MoveTo starts from where the node is.
        head->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(1.6, to), engine::FadeTo::create(0.5, 0),
            engine::CallFuncN::create([this](engine::Node* hand) { changeOneMoveHead(hand); }))));
    }
}

void GameMediator::changeOneMoveHead(engine::Node* node) {
    if (node) {
        node->setOpacity(255);
        node->setPosition(_oneMoveHeadStart);
    }
}

// A hand whose parent has gone went with it.
bool GameMediator::hasHead() const { return head && head->getParent(); }

void GameMediator::removeHead() {
    if (!head) {
        return;
    }
    head->removeFromParent();
    setHead(nullptr);
}
