/*
 * Delivers touches and keys to registered listeners in a fixed order: negative priorities, then
 * scene nodes from the top down, then positive priorities. A listener that accepts the start of a
 * touch claims it, and later phases go only to claimants. Handlers may add or remove listeners
 * while an event is under way, so each dispatch works on a retained snapshot, and removal only
 * marks an entry until the outermost dispatch has finished. The dispatcher holds one reference to
 * each registered listener.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers every node in draw order; a higher number is drawn later, so it is on top.
void numberInDrawOrder(Node* node, int& counter) {
    // Sorting comes first because the loops below expect children with a negative z order at the
    // front.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    // These are drawn behind their parent and get smaller numbers. With children at z -1, 0 and 2,
    // the first gets 0, the node 1 and the others 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], counter);
    }
    node->setDrawOrderIndex(counter++);
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], counter);
    }
}

// A node counts as below itself.
bool isBelow(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == ancestor)
            return true;
    }
    return false;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (EventListener* listener : _listeners) {
        // Cleared so that a listener kept alive by someone else can be registered again elsewhere.
        listener->_registered = false;
        listener->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener that is still registered keeps its present node or priority; it must be removed
    // before it can be added differently.
    if (!listener || !node || listener->_registered) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_registered = true;
    listener->_removed = false;
    // Only the listener is retained, not the node, so the node's listeners have to be removed
    // before the node dies.
    listener->retain();
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->_registered) {
        return;
    }
    listener->_node = nullptr;
    // Priority 0 is the value scene listeners carry, so a request for 0 becomes 1 and runs after
    // them.
    listener->_fixedPriority = priority == 0 ? 1 : priority;
    listener->_registered = true;
    listener->_removed = false;
    listener->retain();
    _listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) {
        return;
    }
    // Marking is enough to silence the listener at once, even when the purge has to wait for a
    // running dispatch.
    listener->_removed = true;
    listener->_registered = false;
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* listener : _listeners) {
        if (!listener->_removed && listener->_node &&
            (listener->_node == node || (recursive && isBelow(listener->_node, node)))) {
            listener->_removed = true;
            listener->_registered = false;
        }
    }
    _pausedNodes.erase(std::remove(_pausedNodes.begin(), _pausedNodes.end(), node), _pausedNodes.end());
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : _listeners) {
        listener->_removed = true;
        listener->_registered = false;
    }
    _pausedNodes.clear();
    purgeRemoved();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    // Keeps one entry per node, however often it is paused, so pauses do not nest and a single
    // resume ends them.
    if (std::find(_pausedNodes.begin(), _pausedNodes.end(), node) == _pausedNodes.end()) {
        _pausedNodes.push_back(node);
    }
    // Reaches the children present now; one added later starts unpaused.
    if (recursive) {
        for (Node* child : node->getChildren()) {
            pauseEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    _pausedNodes.erase(std::remove(_pausedNodes.begin(), _pausedNodes.end(), node), _pausedNodes.end());
    if (recursive) {
        for (Node* child : node->getChildren()) {
            resumeEventListenersForTarget(child, true);
        }
    }
}

bool EventDispatcher::hasEventListenersForTarget(const Node* node) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [node](const EventListener* l) { return !l->_removed && l->_node == node; });
}

size_t EventDispatcher::getListenerCount() const {
    return static_cast<size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const EventListener* l) { return !l->_removed; }));
}

// Fixed-priority listeners need only be enabled, while scene listeners also need a running node
// that is not paused. The dispatch loops ask again right before each call, since an earlier
// handler may have changed the answer.
bool EventDispatcher::isListenerActive(const EventListener* listener) const {
    if (listener->_removed || !listener->_enabled) {
        return false;
    }
    const Node* node = listener->_node;
    if (!node) {
        return true;
    }
    if (!node->isRunning()) {
        return false;
    }
    return std::find(_pausedNodes.begin(), _pausedNodes.end(), node) == _pausedNodes.end();
}

// Builds the calling order from the active listeners of one type. A non-null claimedBy keeps only
// those that claimed that touch, and is valid only with the one-by-one touch type, because of the
// cast below.
std::vector<EventListener*> EventDispatcher::orderedListeners(int type, const Touch* claimedBy) const {
    std::vector<EventListener*> fixedBefore, graph, fixedAfter;
    for (EventListener* listener : _listeners) {
        if (static_cast<int>(listener->_type) != type || !isListenerActive(listener)) {
            continue;
        }
        if (claimedBy && static_cast<EventListenerTouchOneByOne*>(listener)->_claimed != claimedBy) {
            continue;
        }
        if (listener->_node) {
            graph.push_back(listener);
        } else if (listener->_fixedPriority < 0) {
            fixedBefore.push_back(listener);
        } else {
            fixedAfter.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // Stable, so equal priorities keep the order in which they were added.
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    // Numbering walks the whole scene, so it is skipped when there is nothing to sort.
    if (graph.size() > 1) {
        for (EventListener* l : graph) {
            // Clears numbers left from an earlier dispatch; a node the walk does not reach stays
            // at -1 and sorts behind all that it does.
            l->_node->setDrawOrderIndex(-1);
        }
        int counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            numberInDrawOrder(scene, counter);
        }
        // Topmost first; listeners of one node keep the order they were added in.
        std::stable_sort(graph.begin(), graph.end(), [](const EventListener* a, const EventListener* b) {
            return a->_node->getDrawOrderIndex() > b->_node->getDrawOrderIndex();
        });
    }
    std::vector<EventListener*> all;
    all.reserve(fixedBefore.size() + graph.size() + fixedAfter.size());
    all.insert(all.end(), fixedBefore.begin(), fixedBefore.end());
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), fixedAfter.begin(), fixedAfter.end());
    return all;
}

void EventDispatcher::dispatchTouchEvent(EventTouch::EventCode code, Touch* touch) {
    if (!_enabled || !touch) {
        return;
    }
    // Keeps the touch alive even if a handler drops the last other reference to it.
    RefPtr<Touch> keepTouch(touch);
    if (code == EventTouch::EventCode::BEGAN) {
        // One touch at a time: claims of an earlier touch end here.
        for (EventListener* l : _listeners) {
            if (l->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
                static_cast<EventListenerTouchOneByOne*>(l)->_claimed = nullptr;
            }
        }
    }
    // A depth rather than a flag, since a handler may dispatch another event; purging waits until
    // it is back at 0.
    ++_dispatching;
    // Only listeners that claimed the touch hear its later phases.
    const Touch* claimedBy = code == EventTouch::EventCode::BEGAN ? nullptr : touch;
    std::vector<EventListener*> listeners =
        orderedListeners(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE), claimedBy);
    // Holds every listener in the snapshot, so one removed by a handler remains a valid pointer
    // until the loop is done.
    for (EventListener* l : listeners)
        l->retain();
    EventTouch event(code, touch);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isListenerActive(listener)) {
            // Reached when an earlier handler of this same event switched the listener off; it
            // loses its claim and hears no more of this touch.
            if (code != EventTouch::EventCode::BEGAN && listener->_claimed == touch) {
                listener->_claimed = nullptr;
            }
            continue;
        }
        event.setCurrentTarget(listener->_node);
        bool swallowed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            // Without an onTouchBegan handler nothing is claimed, so the other touch handlers of
            // that listener are not called.
            bool claimed = listener->onTouchBegan ? listener->onTouchBegan(touch, &event) : false;
            if (claimed) {
                listener->_claimed = touch;
                // Swallowing takes effect only with a claim; a listener that declines lets the
                // touch through to those below.
                swallowed = listener->_swallow;
            }
        } else if (listener->_claimed == touch) {
            swallowed = listener->_swallow;
            if (code == EventTouch::EventCode::MOVED) {
                if (listener->onTouchMoved)
                    listener->onTouchMoved(touch, &event);
            } else {
                // The claim ends before the handler runs, and ends even if no handler is set.
                listener->_claimed = nullptr;
                auto& handler =
                    code == EventTouch::EventCode::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                if (handler) {
                    // Calls a copy, because the handler may replace or clear its own std::function
                    // while it runs.
                    auto call = handler;
                    call(touch, &event);
                }
            }
        }
        if (swallowed || event.isStopped()) {
            break;
        }
    }
    for (EventListener* l : listeners)
        l->release();
    // The depth must drop before the purge, which otherwise returns without doing anything.
    --_dispatching;
    purgeRemoved();
}

void EventDispatcher::dispatchKeyboardEvent(KeyCode key, bool pressed) {
    if (!_enabled) {
        return;
    }
    ++_dispatching;
    std::vector<EventListener*> listeners = orderedListeners(static_cast<int>(EventListener::Type::KEYBOARD), nullptr);
    for (EventListener* l : listeners)
        l->retain();
    EventKeyboard event(key, pressed);
    for (EventListener* base : listeners) {
        // An earlier handler may have removed or paused this one since the list was built.
        if (!isListenerActive(base)) {
            continue;
        }
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        event.setCurrentTarget(listener->_node);
        // Taken by value, so the listener's handler can be reassigned during the call.
        auto handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) {
            handler(key, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
    for (EventListener* l : listeners)
        l->release();
    --_dispatching;
    purgeRemoved();
}

void EventDispatcher::purgeRemoved() {
    if (_dispatching > 0) {
        return;
    }
    std::vector<EventListener*> kept;
    kept.reserve(_listeners.size());
    std::vector<EventListener*> dropped;
    for (EventListener* listener : _listeners) {
        (listener->_removed ? dropped : kept).push_back(listener);
    }
    // The list is replaced before anything is released, so it no longer holds pointers to
    // listeners that release may destroy.
    _listeners.swap(kept);
    for (EventListener* listener : dropped) {
        listener->_node = nullptr;
        listener->release();
    }
}

}  // namespace engine
