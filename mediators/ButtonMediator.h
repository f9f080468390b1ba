// The base of every activity: finds the touched item under "page", makes taps hop and starts drags.
#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "mediators/DropMediator.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class ButtonMediator : public DropMediator {
public:
    // The action tag of a hop.
    static constexpr int kTagJump = 1222;
    // The activity on stage.
    static ButtonMediator* instance;

    ~ButtonMediator() override;
    // Entering makes this the activity on stage, unless it is a helper of one (claimsInstance);
    // leaving clears `instance` only when it is this mediator.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Operations of the item list class, which overrides them.
    virtual void onBeginTouch(engine::Sprite* sprite, engine::Touch* touch, int index);
    virtual void onMoveTouch(engine::Touch* touch, engine::Sprite* sprite, int index);
    virtual void onEndTouch(engine::Touch* touch, engine::Sprite* sprite, int index);
    // Called by the item list on the activity on stage.
    virtual void listBegin(const engine::Vec2& position, engine::Node* node);
    virtual void listMoved(engine::Touch* touch, engine::Sprite* icon, engine::Sprite* source);
    virtual void listEnded(engine::Vec2 position, engine::Sprite* sprite, int index);
    virtual void listClick(ButtonMediator* mediator, engine::Sprite* sprite, int index);
    virtual void onListClick(engine::Sprite* sprite, int index);
    virtual void decodePage(bool next);
    // False makes every item tap-only: a flash, no pick-up, no hop.
    virtual bool onVirtualAutoDrop();
    // False refuses a pick-up by an upward pull.
    virtual bool onVirtualDrop();
    // A tap on an item ended while no drag is under way.
    virtual void onVirtualEnd(engine::Touch* touch, const std::string& name);
    virtual void onVirtualPage();
    virtual void onTouchListBegan(engine::Sprite* sprite, engine::Touch* touch, int index);
    virtual bool getIsDropHeight() const { return isDropHeight; }
    virtual void setIsDropHeight(bool value) { isDropHeight = value; }
    virtual int getPageMaxNum() const { return pageMaxNum; }
    virtual void setPageMaxNum(int value) { pageMaxNum = value; }
    // An item is about to hop.
    virtual void onVirtualJump(engine::Node* item);

    // Drags a node that is not an item of "page" at once.
    void setTouchNode(engine::Touch* touch, engine::Node* item);
    engine::Node* findNearlyNode(engine::Node* item);
    engine::Node* decodeClickToJump();
    engine::Node* findYingziNode(engine::Node* item);
    engine::Node* decodeYingZi(engine::Node* item, bool show);
    void onEndYingzi(engine::Node* shadow);
    void onClickToJump(engine::Node* item);
    void onClickToJumpCallBack(engine::Node* item);
    void decodeTouch();
    void decodeTouchTimer(float dt);
    void touchEnd(engine::Touch* touch);
    int getCurrentPage() const;
    void onInitPage();
    int decodePageFlag() const { return pageMaxNum; }

    const char* getKindName() const override { return "ButtonMediator"; }

protected:
    // False for mediators that serve the activity on stage (the item lists) instead of being it.
    virtual bool claimsInstance() const { return true; }
    engine::Touch* _touch = nullptr;
    engine::Event* _event = nullptr;
    int _currentPage = 0;
    bool _isTouchMoved = false;
    bool _isPageChanged = false;
    engine::Vec2 _touchBeganPoint;
    bool isDropHeight = true;
    int pageMaxNum = 0;

private:
    // Shadows carry names beginning with "_".
    static bool isShadowName(const std::string& name) { return !name.empty() && name[0] == '_'; }
    MenuLayer* menuLayer() const;
    void foldMenu(engine::Touch* touch);
    engine::Node* findTouchedItem(engine::Node* page, const engine::Vec2& p) const;
    bool claimTouchedItem(engine::Node* item);
    void pickUp(engine::Node* item, engine::Touch* touch);
    bool isPulledUp(const engine::Vec2& p) const;
    void onMoveClickTarget(engine::Touch* touch);
    void endDrag(engine::Touch* touch);
    void placeWhereIconIs();
    void onTap(engine::Touch* touch);
    void hopNearestRight();
    void fadeShadowAroundLanding();
};
