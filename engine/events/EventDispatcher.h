// Delivers touches and keys to listeners: node listeners topmost first, then fixed priorities.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class EventListener;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is asked in the node's draw order (the topmost first) while the node runs.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Fixed-priority listeners: below zero before the node listeners, others after, lower first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool hasEventListenersForTarget(const Node* node) const;
    size_t getListenerCount() const;
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Single-touch dispatch of one phase.
    void dispatchTouchEvent(EventTouch::EventCode code, Touch* touch);
    void dispatchKeyboardEvent(KeyCode key, bool pressed);

private:
    std::vector<EventListener*> orderedListeners(int type, const Touch* claimedBy) const;
    void purgeRemoved();
    bool isListenerActive(const EventListener* listener) const;

    std::vector<EventListener*> _listeners;
    std::vector<const Node*> _pausedNodes;
    int _dispatching = 0;
    bool _enabled = true;
};

}  // namespace engine
