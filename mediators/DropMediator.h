// The touch mediator that carries items: a drag icon follows the finger while the item waits hidden.
#pragma once

#include "app/GameMediator.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
class Texture2D;
class Touch;
}  // namespace engine

class MenuLayer;

class DropMediator : public GameMediator {
public:
    // The kind of item list on screen (-1: none).
    static int _curListType;

    ~DropMediator() override;
    void onEnter() override;
    void onExit() override;

    virtual void onDropEndBegin();
    virtual void onDropIconBack();
    virtual engine::Node* getDropTargetNode() const { return _dropTargetNode; }
    virtual void setDropTargetNode(engine::Node* node) { _dropTargetNode = node; }
    virtual engine::Node* getUserDataNode() const { return _userDataNode; }
    virtual void setUserDataNode(engine::Node* node) { _userDataNode = node; }
    // Hooks for activities, called during a drag.
    virtual void onVirtualDropBegin(engine::Touch* touch);
    virtual void onVirtualDropMove(engine::Touch* touch);
    virtual void onVirtualDropEnd(engine::Touch* touch);

    void onDropBegin(engine::Touch* touch);
    void onDropMove(engine::Touch* touch);
    void onDropEnd(engine::Touch* touch);
    void onDropEndCallBack();
    // Ends the drag at once without animation; the item stays as the activity leaves it.
    void onEndCallBackManural();
    void addDropIcon(engine::Texture2D* texture, const engine::Vec2& position);
    void addDropIcon1(engine::Sprite* source, const engine::Vec2& position, bool unused = false, int unusedIndex = 0);
    void setMenuLayerTouch(MenuLayer* menu, engine::Touch* touch);
    void yanhuaParticleEffect(engine::Node* parent, engine::Vec2 position, bool withSound);
    void circleParticleEffect(engine::Node* parent, engine::Vec2 position, float scale);

    engine::Sprite* getDropIcon() const { return _dropIcon; }

    const char* getKindName() const override { return "DropMediator"; }

protected:
    engine::Sprite* _dropIcon = nullptr;
    engine::Node* _dropTargetNode = nullptr;
    engine::Node* _userDataNode = nullptr;

private:
    engine::Sprite* createIconSprite(engine::Texture2D* texture);
    void placeNewIcon(engine::Sprite* icon, const engine::Vec2& position);
    void removeDropIcon();
    void startPickUpFlight();
    engine::Vec2 itemHomeInMediator() const;
    // Counts the icons made, so a late flight never shows a newer icon.
    unsigned _iconSerial = 0;
};
