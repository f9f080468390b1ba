// The street: its opening view and start button, scrolling, building taps, hearts, levels and gifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/base/Random.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/SpineNode.h"
#include "street/StreetMediator.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

// Drives the app with queued touches and stepped frames, then judges the street by its trace
// lines, by GameScene::_houseIndex and by the mediator's getters. Tests open the street with
// startAt, let game time pass with wait or frames, and send gestures through touch and tap. Tests
// that loop over cases drop the app, reset the director and run a new scene after a round, so the
// next case starts on a new app. The progress tests set hearts, levels and gifts in the shared
// GameData instance and then watch what the street makes of them.
class StreetTest : public testsupport::AppFixture {
protected:
    // Looked up afresh on each call, so the result follows a restart; null when the tagged child
    // is no StreetMediator.
    StreetMediator* street() const {
        return dynamic_cast<StreetMediator*>(host()->getChildByTag(GameScene::kTagMediator));
    }
    // The first of the street's children that finds the name wins; null when none does.
    engine::Node* ui(const char* name) const {
        for (engine::Node* child : street()->getChildren()) {
            if (engine::Node* found = child->getChildByName(name))
                return found;
        }
        return nullptr;
    }
    Vec2 centreOf(engine::Node* node) const {
        const engine::Rect box = node->getWorldBoundingBox();
        return Vec2(box.getMidX(), box.getMidY());
    }
    // The point a quarter up the building's skeleton box, in world coordinates.
    Vec2 onBuilding(int index, float up = 0.25f) const {
        // Only the size of the box is used, laid out from the building's own origin; the
        // conversion to world space then follows the street's current scroll.
        SpineNode* building = street()->getBuildings()[index];
        const engine::Rect bounds = building->getBoundingBox();
        return building->convertToWorldSpace(Vec2(bounds.size.width * 0.5f, bounds.size.height * up));
    }
    // Frames run between the steps so that a press is handled before the finger moves or lifts. A
    // drag passes through the midpoint before its end; equal points send no MOVED at all, which
    // makes a tap.
    void touch(const Vec2& from, const Vec2& to) {
        director->queueTouch(EventTouch::EventCode::BEGAN, from);
        frames(1);
        if (!(to == from)) {
            director->queueTouch(EventTouch::EventCode::MOVED, (from + to) * 0.5f);
            director->queueTouch(EventTouch::EventCode::MOVED, to);
            frames(1);
        }
        director->queueTouch(EventTouch::EventCode::ENDED, to);
        frames(1);
    }
    void tap(const Vec2& at) { touch(at, at); }
    // Game time of the first trace line starting with `prefix` (after its time); -1 when none.
    double timeOfLineStarting(const std::string& prefix) const {
        return testsupport::timeOfFirstStarting(trace.lines(), prefix);
    }
    // Runs frames until the predicate holds (at most `limit` seconds); the game time then, or -1.
    double timeWhen(const std::function<bool()>& predicate, double limit = 10) {
        // The limit is counted in frames at 60 a second, so 3 gives up after 180. A frame runs
        // before the first check, so a predicate that already holds still costs one.
        for (int frame = 0; frame < limit * 60; ++frame) {
            frames(1);
            if (predicate())
                return director->getTime();
        }
        return -1;
    }
    // Keeps the order app, director, scene: the old app is gone before the director is reset, and
    // the next startAt finds a scene running. Clearing the trace keeps played() from hearing an
    // earlier round.
    void restartEngine() {
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        trace.clear();
    }
    // Counts from the last trace.clear(), so a test about one tap has to clear first if the same
    // sound may have played before.
    bool played(const std::string& effect) const { return testsupport::plays(trace.untimed(), effect) > 0; }
};

TEST_F(StreetTest, ScrollsOnlyWhenMoreThan400WiderThanTheWindow) {
    struct Case {
        float width;
        bool scrolls;
        float startOffset;
    };
    // The street is 2560 wide at the window's height scale of 1.
    const Case cases[] = {{1024, true, 47.79f}, {2159, true, 47.79f}, {2160, false, 30}, {2400, false, 30}};
    // The limit itself does not scroll: 2560 - 2159 = 401 is enough, 2560 - 2160 = 400 is not.
    for (const Case& c : cases) {
        startAt(houseStreetReturn, c.width, 768);
        ASSERT_NE(street(), nullptr);
        // A street width of 0 stands for a street that does not scroll.
        EXPECT_EQ(street()->getStreetWidth() > 0, c.scrolls) << c.width;
        EXPECT_FLOAT_EQ(street()->getStartButtonOffsetX(), c.startOffset) << c.width;
        EXPECT_EQ(street()->getTableView()->isScrollEnabled(), c.scrolls) << "a later visit scrolls at once";
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(StreetTest, TheStartButtonIsTakenOnceAfterItHasGrownAndPansDownToTheStreet) {
    startAt(houseStreet);
    engine::Node* button = ui("button1_1_start");
    ASSERT_NE(button, nullptr);
    wait(3.0);
    EXPECT_FALSE(street()->isStartButtonReady()) << "still growing";
    // An early tap has to be dropped, not kept for later; the button turns ready within the next
    // half second.
    tap(centreOf(button));
    EXPECT_FALSE(played("buttonup.mp3"));
    wait(0.5);
    ASSERT_TRUE(street()->isStartButtonReady());
    EXPECT_FALSE(street()->getTableView()->isScrollEnabled());
    tap(centreOf(button));
    EXPECT_TRUE(played("buttonup.mp3"));
    EXPECT_FALSE(street()->isTouchEnabled());
    // The tap has already run two frames, so 3.9 s more is still short of the 4 s pan, and the 0.2
    // s after it goes past the end.
    wait(3.9);
    EXPECT_EQ(GameScene::_houseIndex, houseStreet) << "the pan lasts 1 s + 3 s";
    wait(0.2);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
    EXPECT_TRUE(street()->isTouchEnabled());
    EXPECT_TRUE(street()->getTableView()->isScrollEnabled());
    // The first press left its sound in the trace, which would hide whether the second one is
    // taken.
    trace.clear();
    tap(centreOf(button));
    EXPECT_FALSE(played("buttonup.mp3")) << "the start button is taken once";
}

TEST_F(StreetTest, ATapOnABuildingOpensItsHouseAndAScrollOpensNothing) {
    struct Case {
        int building;
        float up;
        houseType house;
    };
    // Building 0 is split by height: a tap a quarter up opens the spa, one three quarters up the
    // dress-up house. The others are tapped at half height.
    const Case cases[] = {{0, 0.25f, houseSpa},
                          {0, 0.75f, houseDressUp},
                          {1, 0.5f, houseFindItems},
                          {4, 0.5f, houseTable},
                          {7, 0.5f, houseAlbum}};
    for (const Case& c : cases) {
        startAt(houseStreetReturn);
        wait(0.5);
        touch(onBuilding(c.building, c.up), onBuilding(c.building, c.up) + Vec2(30, 0));
        EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn) << "a drag of 30 in x is a scroll";
        EXPECT_TRUE(street()->isTouchEnabled());
        // The point is worked out again, because the drag may have moved the building under the
        // finger.
        tap(onBuilding(c.building, c.up));
        EXPECT_EQ(GameScene::_houseIndex, c.house) << "building " << c.building;
        EXPECT_TRUE(played("enter.mp3"));
        // Touches go off as soon as a house is chosen, so a second tap cannot choose another one
        // during the change.
        EXPECT_FALSE(street()->isTouchEnabled());
        engine::TrackEntry* playing = street()->getBuildings()[c.building]->getCurrent(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->getAnimationName(), "donghua");
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        trace.clear();
    }
}

TEST_F(StreetTest, ThePanAndTheHouseChangeCountFromTheTouchThatStartedThem) {
    startAt(houseStreet);
    wait(3.5);
    trace.clear();
    tap(centreOf(ui("button1_1_start")));
    // Measured from the line the touch itself wrote, not from when tap() returned, since the tap
    // runs frames of its own. The tolerance of 1e-3 s is far below a frame of 1/60 s, so a slip of
    // one frame fails.
    const double pressed = timeOfLineStarting("effect play buttonup.mp3");
    ASSERT_GT(pressed, 0);
    const double arrived = timeWhen([] { return GameScene::_houseIndex == houseStreetReturn; });
    EXPECT_NEAR(arrived - pressed, 1 + 3, 1e-3) << "the pan: a 1 s wait and a 3 s move";
    EXPECT_NEAR(timeOfLineStarting("log ADManager:showBanner") - pressed, 4, 1e-3);

    // The search takes the first matching line, so lines from the pan must be gone before the
    // second touch is timed.
    trace.clear();
    tap(onBuilding(4, 0.5f));
    const double tapped = timeOfLineStarting("effect play enter.mp3");
    ASSERT_GT(tapped, 0);
    wait(3);
    EXPECT_NEAR(timeOfLineStarting("log ADManager:hideBanner") - tapped, 0.8, 1e-3) << "the loading's delay";
    // The two delays add up to 2.7 s, which the 3 s wait above covers.
    EXPECT_NEAR(timeOfLineStarting("house 23") - tapped, 0.8 + 1.9, 1e-3);
}

TEST_F(StreetTest, FirefliesAreHiddenUntilTheirGiftAndAHouselessOneGivesTheTouchesBack) {
    startAt(houseStreetReturn);
    wait(0.5);
    SpineNode* firefly = street()->getBuildings()[9];
    EXPECT_FALSE(firefly->isVisible());
    tap(onBuilding(9, 0.5f));
    EXPECT_FALSE(played("enter.mp3")) << "hidden fireflies cannot be tapped";
    firefly->setVisible(true);
    tap(onBuilding(9, 0.5f));
    EXPECT_TRUE(played("enter.mp3"));
    // This firefly leads to no house: the tap plays the sound and locks the touches, but no house
    // change follows to end the lock. The street has to unlock itself, or it would stay dead.
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
    EXPECT_FALSE(street()->isTouchEnabled());
    wait(1.5);
    EXPECT_TRUE(street()->isTouchEnabled()) << "the street takes touches again";
}

TEST_F(StreetTest, TheLogosHiddenStreetOpensNoHouse) {
    startAt(houseLogo);
    wait(0.3);
    tap(Vec2(400, 300));  // where the castle stands on the street behind the splash
    EXPECT_FALSE(played("enter.mp3"));
    EXPECT_EQ(GameScene::_houseIndex, houseLogo);
}

// Dragged fully either way, the street stops at its ends: the album (near the far end) sits as
// far from the right edge as at 4:3, and the street's first building stays inside the window.
TEST_F(StreetTest, BothScrollEndsAtThreeWindowShapes) {
    struct Case {
        float width;
        float height;
        float leftEnd;     // the content offset dragged fully left
        // At 4:3 the album stands 1024 - 782 = 242 from the right edge; at 16:9 that distance
        // shrinks with the scale to 242 x 0.9375 = 226.875.
        float albumAtEnd;  // the album's x there
    };
    // The left end is the window's width less the street's right end. At 4:3 that is 1024 - 2560 =
    // -1536. At 16:9 the street is 2560 x 0.9375 = 2400 wide and starts at 160, so it ends at 2560
    // and the offset stops at 1280 - 2560 = -1280.
    const Case cases[] = {
        {1024, 768, -1536, 782},              // 4:3: the street's 2560 points, no margin
        {1280, 720, -1280, 1280 - 226.875f},  // 16:9: scale 0.9375, left edge at 160
        {3000, 768, 0, 3068},                 // wider than the street: it stays where the layout put it
    };
    for (const Case& c : cases) {
        startAt(houseStreetReturn, c.width, c.height);
        engine::TableView* table = street()->getTableView();
        const float y = c.height * 0.5f;
        // One drag covers 80% of the width, about 819 points at 1024, so two are enough for the
        // 1536 to the end and the third pushes against it. The wait lets the motion left by a drag
        // run out before the next one.
        for (int drag = 0; drag < 3; ++drag) {
            touch(Vec2(c.width * 0.9f, y), Vec2(c.width * 0.1f, y));
            wait(2);
        }
        EXPECT_FLOAT_EQ(table->getContentOffset().x, c.leftEnd) << c.width;
        EXPECT_NEAR(street()->getBuildings()[7]->getWorldPosition().x, c.albumAtEnd, 0.01) << c.width;
        EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn) << "a drag opens nothing";
        for (int drag = 0; drag < 3; ++drag) {
            touch(Vec2(c.width * 0.1f, y), Vec2(c.width * 0.9f, y));
            wait(2);
        }
        EXPECT_FLOAT_EQ(table->getContentOffset().x, 0) << c.width;
        EXPECT_GE(street()->getBuildings()[0]->getWorldBoundingBox().getMinX(), 0) << c.width;
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(StreetTest, TheBackgroundFollowsTheStreetOneToOne) {
    startAt(houseStreetReturn);
    engine::Node* background = host()->getChildByTag(GameScene::kTagBackground)->getChildByTag(998);
    ASSERT_NE(background, nullptr);
    const float before = background->getPositionX();
    const Vec2 offset = street()->getTableView()->getContentOffset();
    // No frame runs before the check, so the background has to move within this very call and not
    // on a later update.
    street()->getTableView()->setContentOffset(offset - Vec2(300, 0));
    EXPECT_FLOAT_EQ(background->getPositionX(), before - 300);
}

// A copy of the game's pack with one layout missing or broken, in use while it lives.
class DamagedPack {
public:
    // Copies the whole asset tree and damages only the copy, so the real pack stays untouched.
    // With null bytes the layout is just removed; otherwise a file with those bytes takes its
    // place. The old root is read before the switch, as the destructor needs it.
    DamagedPack(const std::string& layout, const char* bytes) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        _savedRoot = files.getAssetRoot();
        std::filesystem::copy(_savedRoot, _dir.path(), std::filesystem::copy_options::recursive);
        const std::string file = _dir.file("layouts/" + layout);
        std::filesystem::remove(file);
        if (bytes)
            testsupport::writeFile(file, bytes);
        files.setAssetRoot(_dir.path());
    }
    // Members are destroyed after this body, so the asset root is back on the real pack before the
    // temporary folder's object goes.
    ~DamagedPack() { engine::FileUtils::getInstance().setAssetRoot(_savedRoot); }

private:
    testsupport::TempDir _dir;
    std::string _savedRoot;
};

// The street shows what it has and takes taps, drags and a gift box without crashing.
TEST_F(StreetTest, AMissingOrBrokenLayoutLeavesAStreetThatTakesTouches) {
    const struct {
        const char* layout;
        const char* bytes;  // null: the file is missing
    } cases[] = {{"jiejing.csb", nullptr},
                 {"jiejing.csb", "{\"children\": ["},
                 {"jiejing_ui.csb", nullptr},
                 {"bg_jiejing.csb", nullptr}};
    for (const auto& c : cases) {
        // Lives until the end of the round, past app.reset(), so the app never runs on a mixture
        // of the damaged and the real pack.
        DamagedPack pack(c.layout, c.bytes);
        startAt(houseStreetReturn);
        // A layout cut off in the middle is expected to be reported in the same words as one that
        // is absent.
        EXPECT_TRUE(trace.contains("missing " + std::string(c.layout))) << c.layout;
        // The buildings come from the house records and not from the layout, so all 11 exist even
        // when there is no node to hold them.
        ASSERT_EQ(street()->getBuildings().size(), 11u);
        GameData::getInstance()->giftBoxNames = {"castletop_giftbox"};
        street()->showGiftBox();
        wait(5);
        for (float x : {100.0f, 400.0f, 700.0f, 1000.0f}) {
            for (float y : {100.0f, 400.0f, 700.0f}) {
                tap(Vec2(x, y));
            }
        }
        touch(Vec2(900, 300), Vec2(100, 300));
        wait(1);
        // The twelve taps may well open a house where the buildings have their places, so the
        // house is checked only for the layout without which none can be hit.
        if (std::string(c.layout) == "jiejing.csb") {
            EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn) << "no building to open";
        }
        app.reset();
        director->reset();
        // Named again after the director's reset, so the next round also keeps its settings in
        // this test's own folder.
        keepSettingsIn(dataDir.path());
        scene = engine::Scene::create();
        director->runWithScene(scene);
        trace.clear();
    }
}

class StreetProgressTest : public StreetTest {
protected:
    engine::LoadingBar* bar() const { return dynamic_cast<engine::LoadingBar*>(ui("hua_level")); }
};

TEST_F(StreetProgressTest, NoPendingHeartsMeanNoFlightNoLevelAndNoGift) {
    startAt(houseStreetReturn);
    // Still in time after startAt, because the street looks for hearts to send only 2 s after it
    // is built.
    GameData::getInstance()->expAdd = 0;
    wait(6);
    EXPECT_FALSE(played("liftbutton.mp3"));
    EXPECT_EQ(GameData::getInstance()->level, 0);
    EXPECT_TRUE(street()->isTouchEnabled());
}

TEST_F(StreetProgressTest, TwoHeartsAtLevelZeroFillTheBarRaiseTheLevelAndCarryOver) {
    GameData* data = GameData::getInstance();
    startAt(houseStreetReturn);
    // Level 0 takes 3 experience: 2 + 2 = 4 fills it, and the 1 left over counts towards level 1.
    data->level = 0;
    data->exp = 2;
    data->expAdd = 2;
    wait(2.0);
    EXPECT_TRUE(played("liftbutton.mp3"));
    // The data is settled once the hearts are sent, while the bar catches up over the following
    // seconds; that is why it is then watched frame by frame.
    EXPECT_EQ(data->level, 1);
    EXPECT_EQ(data->exp, 1);
    EXPECT_EQ(data->expAdd, 0);
    float highest = 0;
    bool emptied = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        frames(1);
        highest = std::max(highest, bar()->getPercent());
        // An empty bar counts only after it has been full, so an empty bar at the start cannot
        // pass for the level change.
        emptied = emptied || (highest >= 100 && bar()->getPercent() == 0);
    }
    EXPECT_FLOAT_EQ(highest, 100);
    EXPECT_TRUE(emptied);
    EXPECT_TRUE(played("levelup.mp3"));
    EXPECT_FLOAT_EQ(bar()->getPercent(), 12) << "1 x 100 / 8 in whole numbers";
}

// Levels and experience from a damaged settings file: the bar and one heart's level-up stay in
// range (an index of -1, a product beyond an int, a sum beyond an int).
TEST_F(StreetProgressTest, StoredLevelsAndExperienceOutOfRangeFillTheBarSafely) {
    // Level -1 is read as 0: the bar shows 2 x 100 / 3 = 66, and a heart makes 3, which is level 1
    // with 0 left. 21474837 x 100 exceeds the largest int, yet the bar is full; the heart gives
    // 21474837 + 1 - 3 = 21474835 and raises one level only. Level 9 becomes 5, where the bar is
    // full whatever the experience, and -4 counts as 0 before the heart. In the last case the sum
    // stays at the largest int.
    const struct {
        const char* file;
        float barAtStart;
        int levelAfterHeart;
        int expAfterHeart;
    } cases[] = {
        {R"({"level": -1, "exp": 2})", 66, 1, 0},
        {R"({"exp": 21474837})", 100, 1, 21474835},
        {R"({"level": 9, "exp": -4})", 100, 5, 1},
        {R"({"level": 5, "exp": 2147483647})", 100, 5, 2147483647},
    };
    for (const auto& c : cases) {
        // Written before startAt, so the values come in through the loading of the settings,
        // unlike a level set in memory.
        testsupport::writeFile(dataDir.file("settings.json"), c.file);
        startAt(houseStreetReturn);
        EXPECT_FLOAT_EQ(bar()->getPercent(), c.barAtStart) << c.file;
        GameData* data = GameData::getInstance();
        data->expAdd = 1;
        // Sends the heart at once instead of waiting for the street's own call; level and
        // experience have changed by the time it returns.
        street()->showGift();
        EXPECT_EQ(data->level, c.levelAfterHeart) << c.file;
        EXPECT_EQ(data->exp, c.expAfterHeart) << c.file;
        wait(3);
        app.reset();
        director->reset();
        keepSettingsIn(dataDir.path());
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

// A level outside the table set in memory: the bar shows full and a heart changes no level.
TEST_F(StreetProgressTest, ALevelOutsideTheTableIndexesNothing) {
    GameData::getInstance()->level = -1;
    startAt(houseStreetReturn);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 100);
    GameData* data = GameData::getInstance();
    data->expAdd = 2;
    street()->showGift();
    EXPECT_EQ(data->level, -1);
    // The two hearts still count as experience; only the level is left alone.
    EXPECT_EQ(data->exp, 2);
}

TEST_F(StreetProgressTest, HeartsStartAtTheBuildingOfTheHouseJustLeft) {
    struct Case {
        houseType last;
        Vec2 start;  // in the street layout, before the 238-point offset
    };
    const Case cases[] = {{houseDressUp, Vec2(659, 579)},
                          {houseFindItems, Vec2(1082, 176)},
                          {houseDwarfsAgain, Vec2(866, 366)},
                          {houseAlbum, Vec2(0, 0)}};
    for (const Case& c : cases) {
        startAt(houseStreetReturn);
        // Set by hand as if the player had just come from that house; it has to be in place before
        // showGift picks the start.
        host()->_lastHouseIndex = c.last;
        GameData::getInstance()->expAdd = 1;
        street()->showGift();
        engine::Node* heart = nullptr;
        for (engine::Node* child : street()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getImageName() == "piaoxin_jiejing.png")
                heart = sprite;
        }
        ASSERT_NE(heart, nullptr) << c.last;
        // No frame has run since showGift, so the heart has not left its start yet. For the first
        // case the layout point is (659 - 238, 579) = (421, 579) before the conversion.
        const Vec2 expected = street()->getReaderUINode()->convertToWorldSpace(c.start - Vec2(238, 0));
        EXPECT_NEAR(heart->getPositionX(), expected.x, 0.01) << c.last;
        EXPECT_NEAR(heart->getPositionY(), expected.y, 0.01) << c.last;
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

TEST_F(StreetProgressTest, TheBarAndTheGiftBoxCountFromTheHeartsSent) {
    // The street sends the hearts from an action's callback 2 s after it is built; the bar's
    // ticks and the gift box are timers scheduled there. Find a seed whose coin toss draws a box.
    for (int seed = 0; seed < 64; ++seed, restartEngine()) {
        startAt(houseStreetReturn);
        // Seeded once the street stands, so numbers drawn while building it have no say in the
        // coin toss.
        engine::Random::getInstance().seed(seed);
        GameData* data = GameData::getInstance();
        data->giftBoxNames.clear();
        data->level = 0;
        data->exp = 0;
        data->expAdd = 1;
        const float empty = bar()->getPercent();
        const double sent = timeWhen([this] { return played("liftbutton.mp3"); }, 3);
        ASSERT_GT(sent, 0);
        // A drawn box locks the touches at once, so touches still on mean this seed drew none and
        // the next one is tried on a fresh street.
        if (street()->isTouchEnabled())
            continue;
        const double filling = timeWhen([this, empty] { return bar()->getPercent() != empty; }, 3);
        EXPECT_NEAR(filling - sent, 2, 1e-3) << "the bar's first tick";
        const double boxed = timeWhen([this] { return street()->isTouchEnabled(); }, 3);
        EXPECT_NEAR(boxed - sent, 3, 1e-3) << "the gift box (an empty list gives the touches back)";
        return;
    }
    FAIL() << "no seed drew a gift box";
}

TEST_F(StreetProgressTest, AGiftOpensItsDecorationOnceAndAnEmptyListOnlyGivesTouchesBack) {
    startAt(houseStreetReturn);
    GameData* data = GameData::getInstance();
    data->giftBoxNames = {"castletop_giftbox"};
    StreetMediator* mediator = street();
    engine::Slot* slot = mediator->getBuildings()[0]->findSlot("chengbao_zhuangshi1");
    ASSERT_NE(slot, nullptr);
    EXPECT_FLOAT_EQ(slot->color.a, 0) << "closed decorations are hidden";
    mediator->showGiftBox();
    EXPECT_TRUE(data->giftBoxNames.empty());
    EXPECT_EQ(data->giftBoxStateVector[0] & 2, 2) << "the bit is set as the flight starts";
    // The gift is recorded at once, but its decoration stays hidden until the flight is over,
    // between 4.4 s and 4.6 s after the call.
    wait(4.4);
    EXPECT_FLOAT_EQ(slot->color.a, 0);
    wait(0.2);
    EXPECT_FLOAT_EQ(slot->color.a, 1);
    EXPECT_TRUE(mediator->isTouchEnabled());
}

TEST_F(StreetProgressTest, AfterAllGiftsADrawnGiftBoxOnlyGivesTheTouchesBack) {
    startAt(houseStreetReturn);
    GameData* data = GameData::getInstance();
    data->giftBoxNames.clear();
    const size_t boxes = ui("giftbox")->getChildrenCount();
    // Find a seed whose coin toss draws a gift box: the street stops taking touches at once.
    for (int seed = 0; seed < 64 && street()->isTouchEnabled(); ++seed) {
        engine::Random::getInstance().seed(seed);
        // Each try needs a pending heart of its own, since without one showGift draws no gift.
        data->expAdd = 1;
        street()->showGift();
    }
    ASSERT_FALSE(street()->isTouchEnabled());
    // Just past the 3 s after which a drawn box opens or, with an empty list, hands the touches
    // back.
    wait(3.1);
    EXPECT_TRUE(street()->isTouchEnabled());
    EXPECT_EQ(ui("giftbox")->getChildrenCount(), boxes) << "no box opens";
}

}  // namespace
