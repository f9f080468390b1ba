// Listeners: one-by-one touch listeners and keyboard listeners.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

namespace engine {

// The part both listener kinds share. The constructor is protected, so a listener is made as one
// of the derived kinds, which fixes its type for life. The registration fields have getters but no
// setters; outside this class only the befriended EventDispatcher can change them.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return _type; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isRegistered() const { return _registered; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    Type _type;
    // A plain pointer, so holding it here does not keep the node alive.
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _enabled = true;
    bool _registered = false;
    bool _removed = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool init() { return true; }

    // Returns whether the listener claims the touch.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    // Callbacks start out empty, and calling an empty std::function throws, so test one before
    // calling it.
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    // Compares addresses only. With no touch claimed the field is null, so asking about a null
    // touch gives true.
    bool isClaiming(const Touch* touch) const { return _claimed == touch; }

private:
    friend class EventDispatcher;
    bool _swallow = false;
    const Touch* _claimed = nullptr;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    bool init() { return true; }

    // Empty until set, like the touch callbacks.
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
