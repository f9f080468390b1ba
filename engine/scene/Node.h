// The scene-graph node: transform, children, visibility, colour, user values, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // The kind printed by tree dumps ("Node", "Sprite", ...).
    virtual const char* getKindName() const { return "Node"; }

    // Tree ---------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return _parent; }
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search below this node, first match in child order.
    Node* findDescendantByName(const std::string& name) const;
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    // Orders children by local z-order, then arrival. Done lazily before drawing and dispatch.
    void sortAllChildren();

    // Identity and user values ---------------------------------------------
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setLocalZOrder(int z);
    uint64_t getOrderOfArrival() const { return _orderOfArrival; }
    int getUserDataInt() const { return _userDataInt; }
    void setUserDataInt(int v) { _userDataInt = v; }
    float getUserDataFloat() const { return _userDataFloat; }
    void setUserDataFloat(float v) { _userDataFloat = v; }
    const std::string& getUserDataString() const { return _userDataString; }
    void setUserDataString(const std::string& v) { _userDataString = v; }
    // An opaque pointer for the game's own bookkeeping; not retained.
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

    // Geometry ---------------------------------------------------------------
    const Vec2& getPosition() const { return _position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& fraction);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Asserts-free: getScale returns scaleX, as editors do.
    float getScale() const { return _scaleX; }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    void setScale(float s) { setScale(s, s); }
    virtual void setScale(float sx, float sy);
    // Degrees, clockwise.
    float getRotation() const { return _rotation; }
    virtual void setRotation(float degrees);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    // Transforms -------------------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Where the node's position lies in world space (its position itself when it has no parent).
    Vec2 getWorldPosition() const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    // The bounding box in world space.
    Rect getWorldBoundingBox() const;

    // Visibility and colour -------------------------------------------------------
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    // Own opacity times the parents' while they cascade.
    uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    const Color3B& getColor() const { return _color; }
    virtual void setColor(const Color3B& color) { _color = color; }
    Color3B getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    // Whether this node and every ancestor is visible.
    bool isVisibleInTree() const;

    // Life cycle -----------------------------------------------------------------
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its children.
    virtual void cleanup();
    // Pauses and resumes this node's actions, timers and listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }
    // Position in the last draw-order numbering of the tree (set by the event dispatcher).
    int getDrawOrderIndex() const { return _drawOrderIndex; }
    void setDrawOrderIndex(int index) { _drawOrderIndex = index; }

    // Actions --------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers -----------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Runs every frame.
    void schedule(const TimerCallback& callback, const std::string& key);
    void schedule(const TimerCallback& callback, float interval, const std::string& key);
    // Fires once after delay, then repeat more times every interval.
    void schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const TimerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Drawing ---------------------------------------------------------------------------
    // Visits in draw order: children below zero, this node, then the rest.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity);
    // Issues this node's own drawing; transform is node-to-world.
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity);

protected:
    void setDirty() { _transformDirty = true; }
    // Own opacity times the opacity a parent passes down.
    uint8_t displayedOpacityUnder(uint8_t parentOpacity) const;
    // Draws this node and its children in draw order; transform is node-to-world.
    void visitContent(Renderer* renderer, const AffineTransform& transform, uint8_t opacity);
    // False, after reporting the misuse, for a null child, one that has a parent, or this node or
    // one of its ancestors (which would close a loop in the tree).
    bool canAdopt(const Node* child) const;
    bool isAncestorOf(const Node* node) const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _reorderChildDirty = false;

    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;
    int _userDataInt = 0;
    float _userDataFloat = 0;
    std::string _userDataString;
    void* _userData = nullptr;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    uint8_t _opacity = 255;
    bool _cascadeOpacity = true;
    Color3B _color = Color3B::WHITE;
    bool _cascadeColor = true;

    bool _running = false;
    bool _paused = false;
    int _drawOrderIndex = -1;
};

}  // namespace engine
