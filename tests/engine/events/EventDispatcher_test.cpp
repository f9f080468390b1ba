/*
 * Sends touches and keys through the director and checks which listeners hear them, and in what
 * order. An input is queued first and reaches the dispatcher when the next frame runs. Listeners
 * belong to nodes, so draw order and the state of the node decide who is asked. The handlers write
 * to a log that the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class TouchDispatch : public testsupport::EngineFixture {
protected:
    // A listener on node that logs its phases under name and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The returned value is the claim: true lets the listener hear the later phases of this
        // touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    void touch(EventTouch::EventCode code, float x = 10, float y = 10) {
        // Queueing alone calls no listener; the frame that follows delivers the touch.
        director->queueTouch(code, Vec2(x, y));
        frames(1);
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(TouchDispatch, TopmostInDrawOrderIsAskedFirst) {
    Node* low = child(scene, -1);
    Node* mid = child(scene, 0);
    Node* high = child(scene, 5);
    Node* inner = child(mid, 1);
    // Listeners are added in an order unlike the expected one, so only the draw order can explain
    // the result. A child is drawn over its parent, so inner comes before mid.
    listen(mid, "mid", false, false);
    listen(low, "low", false, false);
    listen(high, "high", false, false);
    listen(inner, "inner", false, false);
    touch(EventTouch::EventCode::BEGAN);
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "inner:began", "mid:began", "low:began"}));
}

TEST_F(TouchDispatch, OnlyClaimingListenersHearTheRest) {
    Node* a = child(scene, 1);
    Node* b = child(scene, 0);
    listen(a, "a", false, false);
    listen(b, "b", true, false);
    touch(EventTouch::EventCode::BEGAN);
    touch(EventTouch::EventCode::MOVED, 20, 20);
    touch(EventTouch::EventCode::ENDED, 20, 20);
    // a returned false and hears nothing after began; b claimed and gets the moves and the end.
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "b:moved", "b:ended"}));
}

TEST_F(TouchDispatch, SwallowingHidesTheTouchFromListenersBelow) {
    Node* top = child(scene, 1);
    Node* below = child(scene, 0);
    listen(top, "top", true, true);
    listen(below, "below", true, false);
    touch(EventTouch::EventCode::BEGAN);
    touch(EventTouch::EventCode::ENDED);
    // The touch was claimed and swallowed above, so below is not even asked, though it would have
    // claimed.
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimersBothHearTheTouch) {
    Node* top = child(scene, 1);
    Node* below = child(scene, 0);
    listen(top, "top", true, false);
    listen(below, "below", true, false);
    touch(EventTouch::EventCode::BEGAN);
    touch(EventTouch::EventCode::CANCELLED);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "below:began", "top:cancelled", "below:cancelled"}));
}

TEST_F(TouchDispatch, ListenersOfNodesNotRunningOrPausedAreSkipped) {
    Node* detached = Node::create();
    // In no tree, so the test holds the node itself until the release at the end.
    detached->retain();
    Node* paused = child(scene, 0);
    listen(detached, "detached", true, false);
    listen(paused, "paused", true, false);
    paused->pause();
    touch(EventTouch::EventCode::BEGAN);
    EXPECT_TRUE(log.empty());
    // The paused listener was kept all along; after resume it hears the next touch without being
    // added again.
    paused->resume();
    touch(EventTouch::EventCode::BEGAN);
    EXPECT_EQ(log, std::vector<std::string>{"paused:began"});
    detached->release();
}

TEST_F(TouchDispatch, RemovingListenersDuringDispatchIsSafe) {
    Node* a = child(scene, 2);
    Node* b = child(scene, 1);
    auto* la = EventListenerTouchOneByOne::create();
    auto* lb = listen(b, "b", true, false);
    la->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("a:began");
        director->getEventDispatcher()->removeEventListener(la);
        // b is lower and has not had its turn yet, so its removal must already count for the touch
        // being handled.
        director->getEventDispatcher()->removeEventListener(lb);
        Node* late = child(scene, 9);
        // This node lies on top of the others, yet its listener is not asked about the current
        // touch, only about the next.
        listen(late, "late", true, false);
        return false;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(la, a);
    touch(EventTouch::EventCode::BEGAN);
    EXPECT_EQ(log, std::vector<std::string>{"a:began"});
    // Without this the second check would still see the entry of the first touch.
    log.clear();
    touch(EventTouch::EventCode::BEGAN);
    EXPECT_EQ(log, std::vector<std::string>{"late:began"});
}

TEST_F(TouchDispatch, RemovingTheNodeInsideItsHandler) {
    Node* a = child(scene, 0);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("ended");
        // The node goes away while its own listener is being called; the count of zero below shows
        // that the listener went with it.
        a->removeFromParent();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    touch(EventTouch::EventCode::BEGAN);
    touch(EventTouch::EventCode::ENDED);
    EXPECT_EQ(log, std::vector<std::string>{"ended"});
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatch, TouchKeepsStartAndPreviousLocations) {
    Node* a = child(scene, 0);
    Vec2 start, previous, now;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Overwritten on every move, so the checks see the last of the two.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    touch(EventTouch::EventCode::BEGAN, 1, 1);
    touch(EventTouch::EventCode::MOVED, 5, 5);
    touch(EventTouch::EventCode::MOVED, 9, 8);
    EXPECT_EQ(start, Vec2(1, 1));
    // The previous location is that of the event before, (5, 5), while the start stays where the
    // touch began.
    EXPECT_EQ(previous, Vec2(5, 5));
    EXPECT_EQ(now, Vec2(9, 8));
}

TEST_F(TouchDispatch, KeyboardListenersHearPressAndRelease) {
    Node* a = child(scene, 0);
    auto* l = EventListenerKeyboard::create();
    std::vector<int> keys;
    l->onKeyPressed = [&](KeyCode k, Event*) { keys.push_back(static_cast<int>(k)); };
    // Stored with a minus sign, so one list shows both the kind of event and the order.
    l->onKeyReleased = [&](KeyCode k, Event*) { keys.push_back(-static_cast<int>(k)); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    director->queueKey(KeyCode::KEY_BACK, true);
    director->queueKey(KeyCode::KEY_BACK, false);
    // Both events were queued before this single frame, which delivers them in the order they
    // came.
    frames(1);
    EXPECT_EQ(keys, (std::vector<int>{6, -6}));
}
