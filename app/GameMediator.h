// The layer every interactive screen derives from: single-touch hooks, screen references, guide hand.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class GameMediator : public engine::Layer {
public:
    static GameMediator* create();
    ~GameMediator() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The back key asks the host's exit dialog; the mediator never listens for keys itself.
    virtual void onKeyReleased(engine::KeyCode code, engine::Event* event);

    virtual engine::Node* getCallBackNode() const { return callBackNode; }
    virtual void setCallBackNode(engine::Node* node) { callBackNode = node; }
    virtual engine::Node* getPlayerNode() const { return playerNode; }
    virtual void setPlayerNode(engine::Node* node) { playerNode = node; }
    virtual engine::Node* getClickTargetNode() const { return clickTargetNode; }
    virtual void setClickTargetNode(engine::Node* node) { clickTargetNode = node; }
    virtual engine::Sprite* getHead() const { return head.get(); }
    virtual void setHead(engine::Sprite* sprite) { head.reset(sprite); }
    virtual bool getSwallowTouches() const { return swallowTouches; }
    virtual void setSwallowTouches(bool swallow) { swallowTouches = swallow; }

    // Hooks for subclasses; the button mediator calls the touch hooks.
    virtual bool onTouchBeganVirtual(engine::Touch* touch);
    virtual void onTouchMovedVirtual(engine::Touch* touch);
    virtual void onTouchEndedVirtual(engine::Touch* touch);
    virtual void onVirtualEndAction();

    void setReaderUINode(engine::Node* node) { readerUINode = node; }
    engine::Node* getReaderUINode() const { return readerUINode; }
    void setReaderUIBgNode(engine::Node* node) { readerUIBgNode = node; }
    engine::Node* getReaderUIBgNode() const { return readerUIBgNode; }

    void decodeNodeVisibleTrue(engine::Node* node);
    void decodeNodeVisibleFalse(engine::Node* node);

    // The guide hand ("head.png"), at most one at a time.
    void addHead(engine::Node* parent, const engine::Vec2& position);
    void addMoveHead(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to);
    void addOneMoveHead(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to);
    void changeOneMoveHead(engine::Node* node);
    void removeHead();
    bool hasHead() const;

    // Opening and closing animations of the screen's layout.
    void onAction();
    void onEnd();
    void onStartAction(int mode);
    void onStartActionCallBack();
    void onEndAction(int mode);
    void onEndActionCallBack();

    const char* getKindName() const override { return "GameMediator"; }

protected:
    engine::Vec2 _oneMoveHeadStart;
    bool _isEnding = false;
    engine::Node* readerUIBgNode = nullptr;
    engine::Node* readerUINode = nullptr;
    engine::Node* callBackNode = nullptr;
    engine::Node* playerNode = nullptr;
    engine::Node* clickTargetNode = nullptr;
    // Kept alive here, so removing it stays safe after its parent has gone.
    engine::RefPtr<engine::Sprite> head;
    bool swallowTouches = true;
};
