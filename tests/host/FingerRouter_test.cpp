// Where the host sends a window's finger and back key: to its own panels or to the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "host/FingerRouter.h"
#include "host/GameSession.h"
#include "host/HostOverlay.h"

namespace {

using engine::Vec2;
using host::FingerRouter;
using host::GameSession;
using host::HostActivity;
using host::HostOverlay;

// A started game with a listener in front of the game's own that takes every touch and key and
// writes down what reached the game: "began 10,20", "moved 30,40", "back down", ...
class FingerRouterTest : public ::testing::Test {
protected:
    FingerRouterTest() : overlay(engine::Size(1024, 768)) {
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array
        // and not a pointer to a literal. Each test gets a fresh folder, named before start().
        char folder[] = "/tmp/tulagala-fingers-XXXXXX";
        dataDir = mkdtemp(folder);
        session.setup().dataDir = dataDir;
        session.start();
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Swallowing, together with the true that note() returns from onTouchBegan, keeps a touch
        // with this listener: its moves and its end come here too, and the game's own listeners do
        // not act on it.
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return note("began", touch); };
        touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { note("moved", touch); };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { note("ended", touch); };
        touches->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { note("cancelled", touch); };
        dispatcher->addEventListenerWithFixedPriority(touches, -1000);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) { noteKey(key, "down"); };
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { noteKey(key, "up"); };
        dispatcher->addEventListenerWithFixedPriority(keys, -1000);
    }
    ~FingerRouterTest() override {
        // The session stops while its folder still exists; removing the folder first would pull it
        // from under a running game.
        session.stop();
        std::filesystem::remove_all(dataDir);
    }

    // Coordinates are cut to whole points, so the expected strings hold no fractions. The result
    // is always true because onTouchBegan hands it on as its claim to the touch; the other
    // callbacks ignore it.
    bool note(const char* what, const engine::Touch* touch) {
        Vec2 at = touch->getLocation();
        reached.push_back(std::string(what) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                          std::to_string(static_cast<int>(at.y)));
        return true;
    }
    // Keys other than back leave no entry, so an empty list says nothing about them.
    void noteKey(engine::KeyCode key, const char* how) {
        if (key == engine::KeyCode::KEY_BACK) {
            reached.push_back(std::string("back ") + how);
        }
    }
    // The exit dialog up: a panel that takes every press.
    void showPanel() {
        // The call changes only the activity's panel; refresh() carries it to the overlay, which
        // is what press, release and back are given.
        session.activity().callVoid("showMessage");
        overlay.refresh(session.activity());
    }
    // Returns what one round of steps brought to the game, with a frame run after them before the
    // list is read. Only the list is cleared: the finger, the panel and the session carry over to
    // the next call, so steps that leave a finger down would change what follows.
    std::vector<std::string> play(const std::function<void()>& steps) {
        reached.clear();
        steps();
        session.runFrame();
        return reached;
    }

    std::string dataDir;
    // Declared before the router, which is built with a reference to it: members are initialised
    // in the order of their declaration.
    GameSession session;
    HostOverlay overlay;
    FingerRouter router{session};
    std::vector<std::string> reached;
};

TEST_F(FingerRouterTest, TheGameGetsOneFingerAndTheBackKey) {
    struct Case {
        const char* what;
        std::function<void()> steps;
        std::vector<std::string> reached;
    };
    FingerRouter& r = router;
    const HostOverlay& o = overlay;
    // The cases share one fixture and run in this order, so each ends with no finger down and no
    // panel up.
    const Case cases[] = {
        {"a press, a drag and a release",
         [&] {
             r.press({10, 20}, o);
             r.drag({30, 40});
             r.release({50, 60}, o);
         },
         {"began 10,20", "moved 30,40", "ended 50,60"}},
        {"a second press while a finger is down is nobody's",
         [&] {
             // The router follows one finger: the press at 70,80 neither begins a touch nor moves
             // the first one, and the release ends the touch begun at 10,20.
             r.press({10, 20}, o);
             r.press({70, 80}, o);
             r.release({10, 20}, o);
         },
         {"began 10,20", "ended 10,20"}},
        {"a drag or a release with no finger down is nothing",
         [&] {
             r.drag({1, 2});
             r.release({1, 2}, o);
         },
         {}},
        {"the window going away cancels the finger where it last was",
         [&] {
             // cancelAll() is given no position, so the touch is cancelled at 30,40, the last
             // point dragged to. The later release finds no finger down and adds nothing.
             r.press({10, 20}, o);
             r.drag({30, 40});
             r.cancelAll();
             r.release({50, 60}, o);
         },
         {"began 10,20", "moved 30,40", "cancelled 30,40"}},
        {"the back key with no panel up",
         [&] {
             r.back(true, o);
             r.back(false, o);
         },
         {"back down", "back up"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.steps), c.reached) << c.what;
    }
}

TEST_F(FingerRouterTest, APanelUpTakesThePressAndTheBackKeyAndCancelsTheFingerUnderIt) {
    // The finger goes down before the panel is up, so the game has a touch begun that must still
    // be finished. cancelUnderPanel() finishes it at 10,20, and the release that follows is no
    // second ending.
    EXPECT_EQ(play([&] {
                  router.press({10, 20}, overlay);
                  showPanel();
                  router.cancelUnderPanel();
                  router.release({10, 20}, overlay);
              }),
              (std::vector<std::string>{"began 10,20", "cancelled 10,20"}));
    // The dialog from the steps before is still up. A press in the corner is kept from the game,
    // and so are the drag and release that belong to it.
    EXPECT_EQ(play([&] {
                  router.press({5, 760}, overlay);
                  router.drag({8, 760});
                  router.release({8, 760}, overlay);
              }),
              std::vector<std::string>{});
    // The back key closes the exit dialog (the child stays) and the game never hears it.
    EXPECT_EQ(play([&] {
                  // Both halves of the key are held back; a "back up" alone would be a release the
                  // game never saw pressed.
                  router.back(true, overlay);
                  router.back(false, overlay);
              }),
              std::vector<std::string>{});
    EXPECT_EQ(session.activity().getPanel(), HostActivity::Panel::NONE);
    EXPECT_FALSE(session.activity().isQuitRequested());
    // With the panel gone the game has the finger again.
    overlay.refresh(session.activity());
    // The refresh had to come first: the overlay last heard of the activity in showPanel() and
    // would otherwise still hold the closed dialog.
    EXPECT_EQ(play([&] {
                  router.press({10, 20}, overlay);
                  router.release({10, 20}, overlay);
              }),
              (std::vector<std::string>{"began 10,20", "ended 10,20"}));
}

}  // namespace
