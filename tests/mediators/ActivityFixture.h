// A small test activity on a layout of its own ("page" with two panels of items), driven by real touches.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "mediators/ButtonMediator.h"
#include "support/EngineFixture.h"

namespace testsupport {

// An activity that writes down each hook call as text such as "tap cup", so tests can check what
// the touch pipeline reported and how often. The fixture below builds the layout, hands it to the
// activity and puts both on the scene. Its touch helpers queue a touch with the director and run a
// frame, after which called and count search the record.
class TestActivity : public ButtonMediator {
public:
    static TestActivity* create() { return engine::createAutoreleased<TestActivity>(); }

    void onVirtualDropBegin(engine::Touch*) override { calls.push_back("dropBegin " + _dropTargetNode->getName()); }
    // Moves are only counted, so they don't crowd the order of the calls.
    void onVirtualDropMove(engine::Touch*) override { ++reportedMoves; }
    void onVirtualDropEnd(engine::Touch*) override {
        // Recorded before the drop is taken, because onEndCallBackManural clears the drop target
        // whose name is read here.
        calls.push_back("dropEnd " + _dropTargetNode->getName());
        if (takeDrop) {
            onEndCallBackManural();
        }
    }
    void onVirtualEnd(engine::Touch*, const std::string& name) override { calls.push_back("tap " + name); }
    void onVirtualJump(engine::Node* item) override { calls.push_back("jump " + item->getName()); }
    // The answer decides whether an upward pull may pick the item up; setting allowPull to false
    // refuses it.
    bool onVirtualDrop() override { return allowPull; }

    std::vector<std::string> calls;
    int reportedMoves = 0;
    bool takeDrop = false;
    bool allowPull = true;
};

class ActivityFixture : public EngineFixture {
public:
    // A touch for calling the handlers directly.
    static engine::RefPtr<engine::Touch> fingerAt(const engine::Vec2& p) {
        engine::RefPtr<engine::Touch> finger(new engine::Touch());
        // Gives up the reference from new, which leaves the returned RefPtr as the owner.
        finger->release();
        finger->setTouchInfo(0, p);
        return finger;
    }

protected:
    // The page is named and attached before the activity gets the layout, so the activity finds a
    // complete tree. The closing frame lets the scene run once before a test sends its first
    // touch.
    void SetUp() override {
        EngineFixture::SetUp();
        layout = engine::Node::create();
        page = engine::Node::create();
        page->setName("page");
        layout->addChild(page);
        shelf = addPanel();
        activity = TestActivity::create();
        activity->setReaderUINode(layout);
        scene->addChild(layout);
        scene->addChild(activity);
        frames(1);
    }

    // Items are compared with others of the same panel, so a panel of its own keeps an item free
    // of neighbours.
    engine::Node* addPanel() {
        engine::Node* panel = engine::Node::create();
        page->addChild(panel);
        return panel;
    }

    // A 60 x 60 item centred on the position.
    engine::Sprite* addItem(const std::string& name, const engine::Vec2& position, engine::Node* panel = nullptr) {
        engine::Sprite* item = engine::Sprite::create();
        // The sprite has no picture to take a size from, so it is given one to make it touchable.
        // An item at (200, 200) covers 170 to 230 on both axes.
        item->setContentSize(engine::Size(60, 60));
        item->setName(name);
        item->setPosition(position);
        (panel ? panel : shelf)->addChild(item);
        return item;
    }

    // The queued touch is delivered by the frame that follows, so its effects can be checked as
    // soon as this returns. Each call therefore costs 1/60 second, and a tap costs two frames.
    void touch(engine::EventTouch::EventCode code, const engine::Vec2& p) {
        director->queueTouch(code, p);
        frames(1);
    }
    void down(const engine::Vec2& p) { touch(engine::EventTouch::EventCode::BEGAN, p); }
    void move(const engine::Vec2& p) { touch(engine::EventTouch::EventCode::MOVED, p); }
    void up(const engine::Vec2& p) { touch(engine::EventTouch::EventCode::ENDED, p); }
    void tap(const engine::Vec2& p) {
        down(p);
        up(p);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
    // doesn't lose one: 0.15 gives 9 frames and 0.05 gives 3.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    bool called(const std::string& call) const {
        for (const std::string& c : activity->calls) {
            if (c == call)
                return true;
        }
        return false;
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : activity->calls)
            n += c == call ? 1 : 0;
        return n;
    }

    engine::TraceCapture trace;
    // Plain pointers that own nothing: the scene tree keeps these nodes alive, so one is no longer
    // to be used after its node is removed.
    engine::Node* layout = nullptr;
    engine::Node* page = nullptr;
    engine::Node* shelf = nullptr;
    TestActivity* activity = nullptr;
};

}  // namespace testsupport
