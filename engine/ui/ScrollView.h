// A window onto a larger container that the finger scrolls, with inertia and optional bounce.
#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Node {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    // Inertia keeps this share of its speed every 1/60 s.
    static constexpr float kDecelerationPerFrame = 0.95f;
    // Inertia ends below this speed, in points per second.
    static constexpr float kMinInertiaSpeed = 60.0f;
    // A finger must travel this far before the content follows it.
    static constexpr float kDragThreshold = 7.0f;
    // Animated offsets and bounce-backs take this long.
    static constexpr double kAnimationDuration = 0.15;
    // A finger held still this long before lifting throws nothing.
    static constexpr double kStillTime = 0.1;
    // Tag of the action that animates the container.
    static constexpr int kAnimationTag = 0x5C0L;

    // A null container makes an empty node.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;
    bool init() override;
    virtual bool init(const Size& viewSize, Node* container);
    const char* getKindName() const override { return "ScrollView"; }

    // The visible window; also this node's content size.
    const Size& getViewSize() const { return getContentSize(); }
    void setViewSize(const Size& size);
    Node* getContainer() const { return _container; }
    void setContainer(Node* container);
    // The size of the scrolled content.
    const Size& getContainerSize() const;
    virtual void setContainerSize(const Size& size);

    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }

    // Touch handling as a whole: off means the view claims no touch.
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled);
    bool isSwallowTouches() const;
    void setSwallowTouches(bool swallow);
    // The scroll switch: off, finger moves neither scroll nor report anything.
    bool isScrollEnabled() const { return _scrollEnabled; }
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }

    // The container's position. Without bounce, offsets are kept within the limits.
    Vec2 getContentOffset() const;
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, double duration);
    // The limits of the offset: content at its right or top end, and at its start.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    Vec2 clampOffset(const Vec2& offset) const;

    // A finger is dragging the content.
    bool isDragging() const { return _dragging; }
    // The content moved under the finger during the current or last touch.
    bool isTouchMoved() const { return _touchMoved; }
    bool isDecelerating() const { return _decelerating; }
    // Dragged, thrown or animated.
    bool isMoving() const;
    // Ends inertia and animation where the content stands.
    void stopScrolling();

    // Moves the container and tells whoever listens; used by the finger, inertia and animations.
    void applyContentOffset(const Vec2& offset);
    // Whether the world point lies inside the visible window.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    // A view that clips to its bounds shows its content only inside its window.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;
    void onEnter() override;
    // Inertia, once per frame while the content is thrown.
    void update(float dt) override;
    void onExit() override;

protected:
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Runs after every offset change, before the delegate hears of it.
    virtual void onScrolled() {}

    void scrollByFinger(Touch* touch);
    void releaseFinger();
    Vec2 filterByDirection(const Vec2& delta) const;
    void startDeceleration();
    void decelerate(float dt);
    void relocateContainer();
    void markViewRect(Renderer* renderer, const AffineTransform& transform) const;

    Node* _container = nullptr;
    ScrollViewDelegate* _delegate = nullptr;
    EventListenerTouchOneByOne* _listener = nullptr;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _touchEnabled = true;
    bool _scrollEnabled = true;
    bool _dragging = false;
    bool _touchMoved = false;
    bool _decelerating = false;
    Vec2 _touchStart;
    Vec2 _velocity;
    Vec2 _pendingMove;
    double _lastMoveTime = 0;
};

}  // namespace engine
