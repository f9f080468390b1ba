/*
 * Shows a movable container through a fixed window and scrolls it by finger, inertia or animation.
 * The offset is simply the container's position, and all movement passes through
 * applyContentOffset, which reports it. A touch becomes a drag after some travel; its release
 * starts a glide that update slows down, and when the glide ends relocateContainer animates
 * content back inside its limits. The container and the listener are made in init, and the other
 * methods rely on both.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollOffsetAnimation.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

namespace {

double gameTime() { return Director::getInstance()->getTime(); }

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // The listener's callbacks hold a bare this, so it must leave the dispatcher before the view
    // is gone. The release matches the retain in init.
    if (_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
}

bool ScrollView::init() { return init(Size(), nullptr); }

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Node::init()) {
        return false;
    }
    setContentSize(viewSize);
    // Without a container an empty node is used, so _container is set from here on.
    setContainer(container ? container : Node::create());
    _listener = EventListenerTouchOneByOne::create();
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    _listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    _listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    _listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    // The offset stays the same, but listeners are told, as the visible part has changed.
    applyContentOffset(getContentOffset());
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) {
        return;
    }
    if (_container) {
        removeChild(_container, true);
    }
    _container = container;
    // Position has to mean the container's lower-left corner, because the offset limits are
    // computed from it.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    _container->setPosition(Vec2::ZERO);
    addChild(_container);
}

const Size& ScrollView::getContainerSize() const { return _container->getContentSize(); }

void ScrollView::setContainerSize(const Size& size) { _container->setContentSize(size); }

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) {
        _dragging = false;
    }
}

bool ScrollView::isSwallowTouches() const { return _listener->isSwallowTouches(); }

void ScrollView::setSwallowTouches(bool swallow) { _listener->setSwallowTouches(swallow); }

Vec2 ScrollView::getContentOffset() const { return _container->getPosition(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    // Content that may bounce can be set beyond its limits; otherwise the target is clamped first.
    Vec2 target = _bounceable ? offset : clampOffset(offset);
    if (animated) {
        setContentOffsetInDuration(target, kAnimationDuration);
        return;
    }
    applyContentOffset(target);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, double duration) {
    // Two running animations would both set the position, so the old one goes first. The tag is
    // also how isMoving and stopScrolling find it.
    _container->stopActionByTag(kAnimationTag);
    auto* animation = ScrollOffsetAnimation::create(this, offset, duration);
    animation->setTag(kAnimationTag);
    _container->runAction(animation);
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

// A view 480 high with content 1000 high gives a lowest y of -520, where the content's top shows,
// up to 0, where its bottom shows. The container's scale counts, its own children's size does not.
Vec2 ScrollView::minContainerOffset() const {
    Size view = getViewSize();
    float width = getContainerSize().width * _container->getScaleX();
    float height = getContainerSize().height * _container->getScaleY();
    // Short content rests at the left and at the top of the view.
    return Vec2(std::min(0.0f, view.width - width), view.height - height);
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // The lower limit is applied last so that it wins when content is shorter than the view.
    // Content 200 high in a view of 480 has limits 280 and 0; the result is 280, which puts it at
    // the top.
    return Vec2(std::max(low.x, std::min(offset.x, high.x)), std::max(low.y, std::min(offset.y, high.y)));
}

bool ScrollView::isMoving() const {
    return _dragging || _decelerating || _container->getActionByTag(kAnimationTag) != nullptr;
}

// Ends an animation or glide where it is; content beyond its limits is not brought back, and a
// drag goes on.
void ScrollView::stopScrolling() {
    _container->stopActionByTag(kAnimationTag);
    if (_decelerating) {
        unscheduleUpdate();
        _decelerating = false;
    }
    _velocity = Vec2::ZERO;
}

void ScrollView::applyContentOffset(const Vec2& offset) {
    _container->setPosition(offset);
    // onScrolled or the delegate may drop the last reference to this view, so it is held until
    // both have returned.
    retain();
    onScrolled();
    if (_delegate) {
        _delegate->scrollViewDidScroll(this);
    }
    release();
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    // In the view's own space the test also works for a moved, scaled or rotated view. Points on
    // the edge count as inside.
    Vec2 local = convertToNodeSpace(worldPoint);
    Size view = getViewSize();
    return local.x >= 0 && local.y >= 0 && local.x <= view.width && local.y <= view.height;
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_clippingToBounds || !_visible) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // Node::visit is bypassed when clipping, so the transform and opacity it would pass on are
    // worked out here.
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    uint8_t opacity = displayedOpacityUnder(parentOpacity);
    // If no clip can be started the content is still drawn, unclipped, and endClip must not be
    // called.
    if (!renderer->beginClip(1, false)) {
        visitContent(renderer, transform, opacity);
        return;
    }
    // The order matters: the shape drawn between beginClip and beginClipContent is the area the
    // content is then limited to.
    markViewRect(renderer, transform);
    renderer->beginClipContent();
    visitContent(renderer, transform, opacity);
    renderer->endClip();
}

void ScrollView::markViewRect(Renderer* renderer, const AffineTransform& transform) const {
    const Size& size = getViewSize();
    const Color4B white(255, 255, 255, 255);
    const Vertex quad[4] = {{Vec2(0, 0), white, Vec2(0, 1)},
                            {Vec2(size.width, 0), white, Vec2(1, 1)},
                            {Vec2(size.width, size.height), white, Vec2(1, 0)},
                            {Vec2(0, size.height), white, Vec2(0, 0)}};
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the view.
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    Triangles triangles;
    triangles.vertices = quad;
    triangles.vertexCount = 4;
    triangles.indices = indices;
    triangles.indexCount = 6;
    renderer->drawTriangles(nullptr, BlendFunc::ALPHA_PREMULTIPLIED, triangles, transform);
}

void ScrollView::onEnter() {
    Node::onEnter();
    // The listener stays registered when the view leaves the scene, so entering again must not add
    // it twice.
    if (!_listener->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    }
}

void ScrollView::onExit() {
    // A drag does not outlive the view's stay in the scene.
    _dragging = false;
    Node::onExit();
}

// Returning true claims the finger for this view. The touch is not yet a drag, and a running
// offset animation goes on until it becomes one.
bool ScrollView::onTouchBegan(Touch* touch) {
    if (!_touchEnabled || !isVisibleInTree() || !containsWorldPoint(touch->getLocation())) {
        return false;
    }
    // A finger on moving content catches it.
    if (_decelerating) {
        unscheduleUpdate();
        _decelerating = false;
    }
    _dragging = false;
    _touchMoved = false;
    _touchStart = touch->getLocation();
    _velocity = Vec2::ZERO;
    _pendingMove = Vec2::ZERO;
    // Start of the first speed measurement, so the first move has a time to be compared with.
    _lastMoveTime = gameTime();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (_scrollEnabled) {
        scrollByFinger(touch);
    }
}

void ScrollView::onTouchEnded(Touch*) { releaseFinger(); }

void ScrollView::onTouchCancelled(Touch*) { releaseFinger(); }

Vec2 ScrollView::filterByDirection(const Vec2& delta) const {
    switch (_direction) {
        case Direction::HORIZONTAL:
            return Vec2(delta.x, 0);
        case Direction::VERTICAL:
            return Vec2(0, delta.y);
        case Direction::BOTH:
            return delta;
        case Direction::NONE:
            // No direction gives a zero delta, so the finger's travel stays zero.
            break;
    }
    return Vec2::ZERO;
}

void ScrollView::scrollByFinger(Touch* touch) {
    if (!_dragging) {
        Vec2 travelled = filterByDirection(touch->getLocation() - _touchStart);
        // Travel across the allowed direction does not count: in a vertical view a sideways swipe
        // starts no drag.
        if (travelled.length() <= kDragThreshold) {
            return;
        }
        _dragging = true;
        _touchMoved = true;
        // The animation would otherwise keep pulling the content away from the finger.
        _container->stopActionByTag(kAnimationTag);
    }
    // Just the latest step is applied, not the whole travel since the touch began, so content does
    // not jump when the drag starts.
    Vec2 delta = filterByDirection(touch->getDelta());
    Vec2 target = getContentOffset() + delta;
    applyContentOffset(_bounceable ? target : clampOffset(target));
    // Speed of the finger, measured over whole frames.
    _pendingMove += delta;
    double now = gameTime();
    // Moves at the same game time are summed up until the clock advances, which also avoids a
    // division by zero. Steps of 4 and 6 pixels over 1/60 second give 10 * 60 = 600 pixels per
    // second.
    if (now - _lastMoveTime > 1e-9) {
        _velocity = _pendingMove * static_cast<float>(1.0 / (now - _lastMoveTime));
        _pendingMove = Vec2::ZERO;
        _lastMoveTime = now;
    }
}

void ScrollView::releaseFinger() {
    // A touch that never became a drag is a tap and sets nothing in motion.
    if (!_dragging) {
        return;
    }
    _dragging = false;
    // The velocity dates from the last move. If the finger then rested before lifting, the content
    // should stay put.
    if (gameTime() - _lastMoveTime > kStillTime) {
        _velocity = Vec2::ZERO;
    }
    startDeceleration();
}

void ScrollView::startDeceleration() {
    // Too slow to glide, but the drag may have left bouncing content outside its limits, so that
    // is settled at once.
    if (_velocity.length() < kMinInertiaSpeed) {
        _velocity = Vec2::ZERO;
        relocateContainer();
        return;
    }
    // The flag and scheduleUpdate go together; whoever clears the flag also unschedules.
    _decelerating = true;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (_decelerating) {
        decelerate(dt);
    }
}

void ScrollView::decelerate(float dt) {
    Vec2 raw = getContentOffset() + _velocity * dt;
    Vec2 clamped = clampOffset(raw);
    Vec2 target = _bounceable ? raw : clamped;
    // Content that hits a limit stops moving along that axis (a bouncing one overshoots a little).
    float overshoot = _bounceable ? 0.25f * kMinInertiaSpeed : 0.0f;
    // Each axis stops by itself, so content that hits the side can still glide up or down. The
    // step already computed is still applied below.
    if (std::fabs(raw.x - clamped.x) > overshoot || (!_bounceable && raw.x != clamped.x))
        _velocity.x = 0;
    if (std::fabs(raw.y - clamped.y) > overshoot || (!_bounceable && raw.y != clamped.y))
        _velocity.y = 0;
    // The factor is meant for 1/60 second; a frame of 1/30 second applies it squared, so the glide
    // slows alike at other frame rates.
    _velocity *= std::pow(kDecelerationPerFrame, dt * 60.0f);
    applyContentOffset(target);
    // The state is cleared before relocating, so the glide and the return animation do not both
    // move the container.
    if (_velocity.length() < kMinInertiaSpeed) {
        unscheduleUpdate();
        _decelerating = false;
        _velocity = Vec2::ZERO;
        relocateContainer();
    }
}

void ScrollView::relocateContainer() {
    Vec2 offset = getContentOffset();
    Vec2 clamped = clampOffset(offset);
    // clampOffset returns a coordinate within its limits unchanged, so the exact comparison is
    // enough and resting content starts no animation.
    if (clamped.x != offset.x || clamped.y != offset.y) {
        setContentOffsetInDuration(clamped, kAnimationDuration);
    }
}

}  // namespace engine
