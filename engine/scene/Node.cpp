/*
 * Runs the scene tree: ownership of children, cached transforms, inherited opacity and colour,
 * running state and the drawing walk. A parent retains its children while a child holds a plain
 * pointer back, so each way of detaching clears that pointer before the release. onEnter and
 * onExit pass the running state down the tree; together with the pause flag it decides whether a
 * node's actions and timers advance. Those live in the director's managers, with the node as their
 * target. Drawing goes from visit, which settles visibility, transform and opacity, to
 * visitContent, which sorts the children and puts the node's own draw among them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/DebugCheck.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
// One counter serves all nodes, so a larger number means a later arrival under whichever parent.
// It settles the order of siblings with equal z.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Director* director() { return Director::getInstance(); }
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    for (Node* child : _children) {
        // A child may outlive this node if someone else retains it, so its pointer back must not
        // be left aimed at a destroyed parent.
        child->_parent = nullptr;
        child->release();
    }
    // The managers refer to this node by address, and the update timer's lambda captures it, so
    // nothing may stay registered once it is gone.
    director()->getActionManager()->removeAllActionsFromTarget(this);
    director()->getScheduler()->unscheduleAllForTarget(this);
    director()->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() { return true; }

// Tree ------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!canAdopt(child)) {
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!canAdopt(child)) {
        return;
    }
    // Set only after canAdopt agrees, so a refused child keeps its old tag.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!canAdopt(child)) {
        return;
    }
    child->_name = name;
    insertChild(child, localZOrder);
}

bool Node::canAdopt(const Node* child) const {
    // The order matters: the null test must come before the child is read. The last test prevents
    // cycles, in which walks up the parents, such as getNodeToWorldTransform, would not end.
    return checkUsage(child != nullptr, "Node::addChild: the child is null") &&
           checkUsage(child->_parent == nullptr,
                      "Node::addChild: the child already has a parent; remove it from there first") &&
           checkUsage(!child->isAncestorOf(this), "Node::addChild: the child is this node or one of its ancestors");
}

bool Node::isAncestorOf(const Node* node) const {
    // The walk starts at node itself, so a node counts as its own ancestor. canAdopt relies on
    // this to refuse adding a node to itself.
    for (const Node* n = node; n; n = n->_parent) {
        if (n == this)
            return true;
    }
    return false;
}

void Node::insertChild(Node* child, int localZOrder) {
    // The child is fully linked before its onEnter runs, so that callback can already use its
    // parent and z order. The sort is put off until the next drawing.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextArrival();
    _children.push_back(child);
    _reorderChildDirty = true;
    // A running parent has already begun its own enter walk, so a child that joins now is brought
    // up to date here.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    // The first match in the current child order wins, and sorting may change that order when
    // several children share a tag.
    for (Node* child : _children) {
        if (child->_tag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name)
            return child;
    }
    return nullptr;
}

// Searches depth first: a child is tested, then its whole subtree, then the next sibling. A deep
// match under the first child therefore wins over a direct child further on.
Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name)
            return child;
        if (Node* found = child->findDescendantByName(name))
            return found;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (!checkUsage(child != nullptr, "Node::removeChild: the child is null") ||
        !checkUsage(it != _children.end(), "Node::removeChild: the node is not a child of this node")) {
        return;
    }
    detachChild(child, static_cast<size_t>(it - _children.begin()), cleanup);
}

// index is where the child stood before the callbacks; they may add or remove children, so it is
// checked again before the erase.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have changed the children; find the child again.
    if (index >= _children.size() || _children[index] != child) {
        auto it = std::find(_children.begin(), _children.end(), child);
        // If the child is gone, a removal made inside a callback has already released it, and
        // releasing again would drop a reference this node no longer owns.
        if (it == _children.end()) {
            return;
        }
        index = static_cast<size_t>(it - _children.begin());
    }
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    // Cleared first because the release may destroy the child.
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied up front so that callbacks cannot disturb the loop. A child that a
    // callback adds goes into the new list and stays.
    children.swap(_children);
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->_parent = nullptr;
        child->release();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!checkUsage(child != nullptr, "Node::reorderChild: the child is null") ||
        !checkUsage(child->_parent == this, "Node::reorderChild: the node is not a child of this node")) {
        return;
    }
    child->_localZOrder = localZOrder;
    // A new arrival number moves the child behind its equals: with A, B and C all at z 0,
    // reordering A to 0 gives B, C, A, which draws A last.
    child->_orderOfArrival = nextArrival();
    _reorderChildDirty = true;
}

void Node::setLocalZOrder(int z) {
    // Goes through the parent so that its list is marked for sorting. Without a parent the value
    // is just stored, and addChild(child) uses it later.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) {
        return;
    }
    // Sorts by z, then by arrival: children with (z, arrival) of (0, 5), (-1, 7) and (0, 3) end up
    // as (-1, 7), (0, 3), (0, 5).
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

// Geometry ---------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    setDirty();
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    // Worked out once from the parent's present size: (0.5, 0.5) in an 800 x 600 parent gives
    // (400, 300). Later resizing does not move the node, and without a parent the result is (0,
    // 0).
    Size parentSize = _parent ? _parent->getContentSize() : Size();
    setPosition(Vec2(parentSize.width * fraction.x, parentSize.height * fraction.y));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    setDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    setDirty();
}

void Node::setScaleX(float s) {
    _scaleX = s;
    setDirty();
}

void Node::setScaleY(float s) {
    _scaleY = s;
    setDirty();
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    setDirty();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    setDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    setDirty();
}

// Transforms ---------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    // Rebuilt only after a setter has marked it dirty, so a change to position, size, anchor,
    // scale or rotation that skips setDirty would leave the old matrix in use.
    if (_transformDirty) {
        // translate(position) * rotate(-rotation) * scale * translate(-anchor in points)
        float radians = -_rotation * kDegreesToRadians;
        // The negated angle turns positive degrees clockwise where y points up: 90 degrees at
        // scale 1 gives b = -1, so a step of (1, 0) in the node becomes (0, -1) in the parent.
        float cs = std::cos(radians), sn = std::sin(radians);
        // With the anchor ignored the node's origin lands on the position, and scaling and
        // rotation then pivot on that origin too.
        Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2() : getAnchorPointInPoints();
        AffineTransform t;
        t.a = cs * _scaleX;
        t.b = sn * _scaleX;
        t.c = -sn * _scaleY;
        t.d = cs * _scaleY;
        // Chosen so that the anchor lands on the position: at position 100 with scale 2, no
        // rotation and the anchor at 50, tx is 100 - 2 * 50 = 0, and node x 50 maps to 100.
        t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
        _transform = t;
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so the nearest parent's transform applies first.
    // The product is not cached, so the cost grows with the depth of the node.
    for (const Node* p = _parent; p; p = p->_parent) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// The position is already in the parent's space, so it is the parent that converts it; this node's
// own transform would be one step too many.
Vec2 Node::getWorldPosition() const { return _parent ? _parent->convertToWorldSpace(_position) : _position; }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor point instead of the origin. The anchor counts here even when it is
// ignored for positioning.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Rect Node::getWorldBoundingBox() const {
    Rect box = getBoundingBox();
    // The box already includes this node's own transform, so only the parent's world transform is
    // left to apply.
    return _parent ? _parent->getNodeToWorldTransform().apply(box) : box;
}

// Visibility and colour -------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    unsigned value = _opacity;
    // Climbs while the parents cascade and stops at the first that does not, ignoring those above
    // it. Division drops the fraction: 128 under a cascading parent of 128 gives 16384 / 255 = 64.
    for (const Node* p = _parent; p && p->_cascadeOpacity; p = p->_parent) {
        value = value * p->_opacity / 255;
    }
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = _color.r, g = _color.g, b = _color.b;
    // Works channel by channel like the opacity, but follows its own cascade flag, so a parent can
    // pass down one and not the other.
    for (const Node* p = _parent; p && p->_cascadeColor; p = p->_parent) {
        r = r * p->_color.r / 255;
        g = g * p->_color.g / 255;
        b = b * p->_color.b / 255;
    }
    return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible)
            return false;
    }
    return true;
}

// Life cycle ------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk so that a child added by a callback is entered by insertChild.
    _running = true;
    // Copy: a child's onEnter may change the children.
    std::vector<Node*> children = _children;
    // The extra retain keeps a child alive if a sibling's callback removes it while the copy still
    // lists it.
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        // Skips a child that has been taken away since the copy was made, or that is already
        // running.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
        child->release();
    }
    // A node paused by hand stays paused when it enters; resume lifts that later.
    if (!_paused) {
        director()->getActionManager()->resumeTarget(this);
        director()->getScheduler()->resumeTarget(this);
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->_parent == this)
            child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->_parent == this)
            child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit() {
    // Actions and timers are paused, not removed, so a node taken out without cleanup carries on
    // with them when it enters again.
    director()->getActionManager()->pauseTarget(this);
    director()->getScheduler()->pauseTarget(this);
    _running = false;
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->_parent == this && child->_running)
            child->onExit();
        child->release();
    }
}

// Unlike onExit, this drops the actions, timers and listeners of the whole subtree for good, so a
// node added again afterwards has to set them up anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director()->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        child->cleanup();
        child->release();
    }
}

void Node::pause() {
    // Remembered apart from the running state, so that leaving and entering the tree does not undo
    // a pause. Children are not paused along with the node.
    _paused = true;
    director()->getActionManager()->pauseTarget(this);
    director()->getScheduler()->pauseTarget(this);
    director()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _paused = false;
    // Outside the running tree only the flag is cleared, and the next onEnter resumes the actions
    // and timers. Listeners are resumed below in either case.
    if (_running) {
        director()->getActionManager()->resumeTarget(this);
        director()->getScheduler()->resumeTarget(this);
    }
    director()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// Actions --------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!checkUsage(action != nullptr, "Node::runAction: the action is null")) {
        return nullptr;
    }
    // The last argument adds the action paused when the node is not running or is paused; onEnter
    // or resume starts it later. The timers below follow the same rule.
    director()->getActionManager()->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() { director()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { director()->getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return director()->getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return director()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// Timers ---------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain pointer to this node and does not keep it alive; the destructor's
    // unscheduling is what makes that hold.
    director()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running || _paused);
}

void Node::unscheduleUpdate() { director()->getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const TimerCallback& callback, const std::string& key) { schedule(callback, 0, key); }

void Node::schedule(const TimerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const TimerCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director()->getScheduler()->schedule(callback, this, interval, repeat, delay, !_running || _paused, key);
}

void Node::scheduleOnce(const TimerCallback& callback, float delay, const std::string& key) {
    // The zeros are the interval and the repeat count, in that order, so delay is what sets the
    // time of the call.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { director()->getScheduler()->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { director()->getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return director()->getScheduler()->isScheduled(key, this); }

// Drawing ----------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_visible) {
        return;
    }
    // Built up on the way down from the parent's finished transform, so drawing has no need to
    // climb the tree for each node.
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    visitContent(renderer, transform, displayedOpacityUnder(parentOpacity));
}

uint8_t Node::displayedOpacityUnder(uint8_t parentOpacity) const {
    // 255 is neutral: 200 under 255 stays 200, while 200 under 128 gives 25600 / 255 = 100.
    return static_cast<uint8_t>(static_cast<unsigned>(_opacity) * parentOpacity / 255);
}

void Node::visitContent(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
    // Without cascading, the children are drawn as if under an opaque parent, while this node's
    // own draw still uses its opacity. getDisplayedOpacity stops climbing at such a parent to
    // match.
    uint8_t passed = _cascadeOpacity ? opacity : 255;
    // Must come before the loops, which rely on the negative z orders standing first.
    sortAllChildren();
    size_t i = 0;
    // Children below zero go behind this node's own picture and the rest in front: z orders -2,
    // -1, 0 and 3 draw as -2, -1, the node, 0, 3. The second loop goes on from the same index, so
    // no child is drawn twice.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, transform, passed);
    }
    draw(renderer, transform, opacity);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, transform, passed);
    }
}

void Node::draw(Renderer*, const AffineTransform&, uint8_t) {}

}  // namespace engine
