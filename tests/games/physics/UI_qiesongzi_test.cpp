// The slicing house played through the whole app: the intro's timings, swipes that split, graze and miss,
// the kinds' effects, the clock, the digits, the result and the way on to archery.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/ADManager.h"
#include "app/MenuLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "games/physics/Blade.h"
#include "games/physics/FruitLayer.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/RaycastCallback.h"
#include "games/physics/UI_qiesongzi.h"
#include "games/physics/UI_shoot.h"
#include "state/HandOvers.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using Code = engine::EventTouch::EventCode;

// Plays the slicing house by queued touches and stepped frames. Call startPlaying before the
// helpers that read game or FruitLayer::instance, because both belong to a running house.
class SlicingGame : public testsupport::AppFixture {
protected:
    // The house with its play started and nothing thrown by chance.
    void startPlaying() {
        // The order matters: the story card has to go before the start button can be tapped, and
        // the layer's actions are stopped only once play has begun. The function returns void
        // because gtest's ASSERT macros leave it with a bare return.
        startAt(houseSlicing);
        passStoryCard();
        game = UI_qiesongzi::cutInstance;
        ASSERT_NE(game, nullptr);
        tap(centreOf(game->getReaderUINode()->findDescendantByName("start_qiesongzi")));
        // The ready-go sound comes 4.3 s after the tap, so 5.1 s lies past the whole intro and
        // play is on.
        wait(5.1);
        ASSERT_TRUE(game->isPlaying());
        ASSERT_NE(FruitLayer::runningWorld(), nullptr);
        FruitLayer::instance->stopAllActions();
        // Without gravity a body whose velocity is zeroed keeps its place, so the swipes can use
        // fixed offsets from its corner.
        FruitLayer::runningWorld()->SetGravity(b2Vec2(0, 0));
    }

    // A thrown object held still with its picture's lower-left corner at the point.
    PolygonSprite* placeStill(SliceKind kind, const engine::Vec2& corner) {
        // addSprite goes through the layer's own way of throwing, so the object carries a body
        // that may be moving. Both velocities are zeroed after the position is set, otherwise it
        // would drift or turn before the swipe arrives.
        PolygonSprite* sprite = FruitLayer::instance->addSprite(kind);
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(corner);
        sprite->body->SetLinearVelocity(b2Vec2(0, 0));
        sprite->body->SetAngularVelocity(0);
        return sprite;
    }

    // One finger along the points, one frame between events, lifted at the last.
    void swipe(const std::vector<engine::Vec2>& points) {
        // Needs at least one point. Each event gets its own frame, so the game handles one segment
        // at a time. The lift repeats the last point and therefore adds no new stretch to the
        // swipe.
        director->queueTouch(Code::BEGAN, points.front());
        frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            director->queueTouch(Code::MOVED, points[i]);
            frames(1);
        }
        director->queueTouch(Code::ENDED, points.back());
        frames(1);
    }

    // A swipe straight across a picture placed at corner, at the height y of the picture.
    void swipeAcross(const engine::Vec2& corner, float y) {
        std::vector<engine::Vec2> points;
        // Gives eight points from 40 left of the corner to 170 right of it. Both ends lie outside
        // the picture, so the swipe enters and leaves, and each step of 30 is well over the five
        // points a segment needs.
        for (float x = -40; x <= 170; x += 30) {
            points.emplace_back(corner.x + x, corner.y + y);
        }
        swipe(points);
    }

    // Compares addresses only and does not read the sprite, so it can also be asked about one that
    // has already left the cache.
    static bool inCache(PolygonSprite* sprite) {
        return std::any_of(FruitLayer::instance->pieces().begin(), FruitLayer::instance->pieces().end(),
                           [sprite](const engine::RefPtr<PolygonSprite>& s) { return s.get() == sprite; });
    }

    // The child has to sit directly in the box. The clock and the nut counter use the same names
    // for their digits, so the box tells them apart. A missing node, a node that is no sprite or
    // one without a texture gives an empty string, which shows up as a failed comparison and not
    // as a crash.
    std::string picture(const std::string& box, const std::string& child) const {
        engine::Node* parent = game->getReaderUINode()->findDescendantByName(box);
        auto* sprite = dynamic_cast<engine::Sprite*>(parent ? parent->getChildByName(child) : nullptr);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
    }
    // Tens first, then ones, with one space between them. The expected strings in the tests are
    // written in this form.
    std::string clockShows() const {
        return picture("daojishizhong", "shiweishu_daojishizhong") + " " +
               picture("daojishizhong", "geweishu_daojishizhong");
    }

    // How often a sound was played since the trace was last cleared.
    size_t plays(const std::string& sound) const { return testsupport::plays(trace.untimed(), sound); }

    // Opens the menu bar and closes it again once its buttons have flown out.
    void toggleMenuTwice() {
        // The two taps go to different members: XMenuSprite opens the bar, and _XMenuSprite closes
        // it once it has become visible. This takes a little over 1.1 s of game time, which
        // callers have to count in.
        tap(centreOf(MenuLayer::XMenuSprite));
        wait(1.1);
        ASSERT_TRUE(MenuLayer::_XMenuSprite->isVisible());
        tap(centreOf(MenuLayer::_XMenuSprite));
    }

    // Null until startPlaying sets it. It has to be fetched again after a director reset, because
    // a new house brings a new instance.
    UI_qiesongzi* game = nullptr;
};

TEST_F(SlicingGame, TheStartLeadsThroughThreeTwoOneToPlayAtItsTimes) {
    startAt(houseSlicing);
    passStoryCard();
    game = UI_qiesongzi::cutInstance;
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(MenuLayer::_backMenuSprite->isVisible()) << "this house has no next button";
    EXPECT_EQ(clockShows(), "shuzi3_daojishizhong.png shuzi0_daojishizhong.png");
    trace.clear();
    // Taken before the tap, so the frames the tap itself uses count towards the measured times.
    // The tolerance of 0.05 s has room for them.
    const double start = director->getTime();
    tap(centreOf(game->getReaderUINode()->findDescendantByName("start_qiesongzi")));
    wait(5.2);
    std::vector<double> ticks;
    double readyGo = -1;
    for (const std::string& line : trace.lines()) {
        // A timed trace line begins with its time. std::stod reads that number and stops at the
        // text behind it, and it would throw on a line that starts with anything else.
        const double at = std::stod(line) - start;
        if (line.find("effect play time.mp3") != std::string::npos) {
            ticks.push_back(at);
        } else if (line.find("effect play readygo.mp3") != std::string::npos) {
            readyGo = at;
        }
    }
    // Fatal on purpose: the lines below index the vector and may run only if all three ticks were
    // found.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 1.8, 0.05);
    EXPECT_NEAR(ticks[1], 3.0, 0.05);
    EXPECT_NEAR(ticks[2], 4.0, 0.05);
    EXPECT_NEAR(readyGo, 4.3, 0.05);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_NE(FruitLayer::instance, nullptr);
    // Play is already on, so this further tap must not sound the button again. The count below
    // covers the trace since before the start and stays at the two sounds of the first press.
    tap(centreOf(game->getReaderUINode()));
    EXPECT_EQ(plays("buttonup1.mp3"), 2u) << "the button and its press effect, once";
}

TEST_F(SlicingGame, ASwipeAcrossABodySplitsItIntoTwoPiecesFlyingApart) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    PolygonSprite* cone = placeStill(SliceKind::emptyCone, corner);
    trace.clear();
    // Height 64 runs through the middle of the cone, whose tip is at 124, so both halves keep
    // enough corners to become bodies.
    swipeAcross(corner, 64);
    EXPECT_FALSE(inCache(cone));
    ASSERT_EQ(FruitLayer::instance->pieces().size(), 2u);
    b2Vec2 velocity[2];
    for (int i = 0; i < 2; ++i) {
        PolygonSprite* piece = FruitLayer::instance->pieces()[static_cast<size_t>(i)].get();
        EXPECT_EQ(piece->type, SliceKind::piece);
        const auto* shape = static_cast<const b2PolygonShape*>(piece->body->GetFixtureList()->GetShape());
        // Box2D polygons have at least three vertices and by default at most eight, so a cut has
        // to keep both pieces within these limits.
        EXPECT_GE(shape->m_count, 3);
        EXPECT_LE(shape->m_count, 8);
        EXPECT_EQ(piece->body->GetFixtureList()->GetFilterData().categoryBits, 1);
        velocity[i] = piece->body->GetLinearVelocity();
    }
    // The swipe is level, so the push apart is vertical. The two pieces get about 1 and -1 in
    // Box2D's units, and their sum is near zero.
    EXPECT_NEAR(velocity[0].y, -velocity[1].y, 0.05f) << "apart, across the swipe";
    EXPECT_NEAR(std::fabs(velocity[0].y), 1.0f, 0.1f);
    EXPECT_EQ(plays("cut.mp3"), 0u) << "a swipe that cut is no miss";
    EXPECT_EQ(plays("cutcone.mp3"), 1u);
    // Height 600 is far above both pieces, so this swipe meets nothing. The trace was not cleared
    // in between, so the count of one also confirms that the first swipe added no miss.
    swipe({{100, 600}, {200, 600}, {300, 600}});
    EXPECT_EQ(plays("cut.mp3"), 1u) << "the next swipe that cut nothing is";
}

TEST_F(SlicingGame, MovesOfFivePointsOrLessWaitUntilTheSegmentIsLonger) {
    startPlaying();
    director->queueTouch(Code::BEGAN, engine::Vec2(100, 100));
    frames(1);
    // The start moves up to the finger only when the segment is longer than five points. From 100,
    // the moves to 102, 104 and 105 keep the start, since 5 is not more than 5. At 106 the length
    // is 6 and the start becomes 106. From there 109 is only 3 away, and 112 is 6 away and moves
    // it again. The end follows each move.
    const struct {
        float x;
        float startX;
    } moves[] = {{102, 100}, {104, 100}, {105, 100}, {106, 106}, {109, 106}, {112, 112}};
    for (const auto& m : moves) {
        director->queueTouch(Code::MOVED, engine::Vec2(m.x, 100));
        frames(1);
        EXPECT_FLOAT_EQ(game->swipeStart.x, m.startX) << m.x;
        EXPECT_FLOAT_EQ(game->swipeEnd.x, m.x);
    }
    director->queueTouch(Code::ENDED, engine::Vec2(112, 100));
    frames(1);
}

TEST_F(SlicingGame, ASwipeThatDipsInAndOutOfOneEdgeStaysPendingFromItsSecondPoint) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    PolygonSprite* mud = placeStill(SliceKind::mud, corner);
    // The mud's bottom edge runs at y 13.8 from x 41 to 87; the dip stays left of its centre.
    director->queueTouch(Code::BEGAN, corner + engine::Vec2(45, 5));
    frames(1);
    // The segment from (45, 5) to (50, 20) crosses the bottom edge at x 47.9 and ends inside,
    // which leaves an entry without an exit.
    director->queueTouch(Code::MOVED, corner + engine::Vec2(50, 20));
    frames(1);
    EXPECT_TRUE(mud->sliceEntered);
    // The way back from (50, 20) to (58, 5) meets the same edge at 6.2 / 15 of its length, so at x
    // 50 + 8 * 0.413 = 53.3. It replaces the first entry and does not count as an exit.
    director->queueTouch(Code::MOVED, corner + engine::Vec2(58, 5));
    frames(2);
    EXPECT_TRUE(inCache(mud));
    EXPECT_TRUE(mud->sliceEntered);
    EXPECT_FALSE(mud->sliceExited);
    // The entry point is kept in Box2D units relative to the picture's corner, at 32 points to the
    // unit. That is why the corner's 400 does not appear in the expected value.
    EXPECT_NEAR(mud->entryPoint.x * 32, 53.3f, 0.3f) << "the second point is the new entry";
    // The finger stays down without moving, so it is the passing time that clears the entry and
    // not the end of the swipe.
    wait(1.1);
    EXPECT_FALSE(mud->sliceEntered) << "the entry expired";
    director->queueTouch(Code::ENDED, corner + engine::Vec2(58, 5));
    frames(1);
}

TEST_F(SlicingGame, ExpiryClearsBothFlagsAndTheEndOfASwipeLeavesNothingPending) {
    startPlaying();
    PolygonSprite* cone = placeStill(SliceKind::emptyCone, engine::Vec2(400, 300));
    // Both flags together describe a finished cut that only waits to be made. With its time 0.1 s
    // back, the next frame has to drop it instead of splitting the cone.
    cone->sliceEntered = true;
    cone->sliceExited = true;
    cone->sliceEntryTime = RaycastCallback::now() - 0.1;
    frames(1);
    EXPECT_TRUE(inCache(cone)) << "an expired cut is not made";
    EXPECT_FALSE(cone->sliceEntered);
    EXPECT_FALSE(cone->sliceExited);
    // A swipe that ends inside the cone.
    swipe({{360, 364}, {400, 364}, {450, 364}});
    EXPECT_TRUE(inCache(cone));
    // The last point is inside the cone, so there is an entry but no exit. Lifting the finger has
    // to clear it, or a later swipe could complete a cut begun by this one.
    EXPECT_FALSE(cone->sliceEntered);
}

TEST_F(SlicingGame, ACornerCutIsRejectedAndTheConeCanBeCutLater) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    PolygonSprite* cone = placeStill(SliceKind::emptyCone, corner);
    // Across the tip at (64, 124) only: one vertex on one side.
    swipe({corner + engine::Vec2(40, 122), corner + engine::Vec2(64, 122), corner + engine::Vec2(90, 122)});
    EXPECT_TRUE(inCache(cone));
    // The rejected cut has to reset its flags as well. The swipe through the middle below relies
    // on starting with nothing pending.
    EXPECT_FALSE(cone->sliceEntered);
    swipeAcross(corner, 64);
    EXPECT_FALSE(inCache(cone));
}

TEST_F(SlicingGame, ConesAddTheirNutsOnceAndPiecesAddNothing) {
    const struct {
        SliceKind kind;
        int nuts;
    } cases[] = {{SliceKind::twoNutCone, 2}, {SliceKind::oneNutCone, 1}, {SliceKind::emptyCone, 0}};
    for (const auto& c : cases) {
        // Each kind gets a fresh house, so the nut count starts anew and no pieces are left over
        // from the row before.
        director->reset();
        startPlaying();
        const engine::Vec2 corner(400, 300);
        placeStill(c.kind, corner);
        swipeAcross(corner, 64);
        EXPECT_EQ(game->songziCount, c.nuts) << static_cast<int>(c.kind);
        // The halves are flying apart, so they are stopped to stay within reach of the next two
        // swipes. Those run below and above the first cut at 64, at heights 30 and 100, and so
        // each meets one of the halves.
        for (const auto& piece : FruitLayer::instance->pieces()) {
            piece->body->SetLinearVelocity(b2Vec2(0, 0));
        }
        swipeAcross(corner, 30);
        swipeAcross(corner, 100);
        EXPECT_GT(FruitLayer::instance->pieces().size(), 2u) << "the pieces were cut again";
        EXPECT_EQ(game->songziCount, c.nuts) << static_cast<int>(c.kind);
    }
}

TEST_F(SlicingGame, AClockCutAtTwelveCountsUpFiveStepsThenRunsOn) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    placeStill(SliceKind::clock, corner);
    // Just after a regular tick, so the next one is a second away.
    for (int seen = game->remainingSeconds; seen == game->remainingSeconds;) {
        frames(1);
    }
    director->queueTouch(Code::BEGAN, corner + engine::Vec2(-40, 64));
    frames(1);
    for (float x = -10; x <= 170; x += 30) {
        // Set again before each move, so the count is twelve whichever move completes the cut.
        game->remainingSeconds = 12;
        director->queueTouch(Code::MOVED, corner + engine::Vec2(x, 64));
        frames(1);
    }
    std::vector<std::string> shown;
    for (int i = 0; i < 36; ++i) {
        // Notes a face only when it differs from the last one, so the list holds the steps and not
        // one entry for each frame.
        if (shown.empty() || shown.back() != clockShows()) {
            shown.push_back(clockShows());
        }
        frames(1);
    }
    const std::vector<std::string> expected = {
        "shuzi1_daojishizhong.png shuzi4_daojishizhong.png", "shuzi1_daojishizhong.png shuzi5_daojishizhong.png",
        "shuzi1_daojishizhong.png shuzi6_daojishizhong.png", "shuzi1_daojishizhong.png shuzi7_daojishizhong.png",
        "shuzi1_daojishizhong.png shuzi8_daojishizhong.png"};
    // Guards the line below, where end() - 5 would lie before the beginning of a shorter list.
    // Only the last five are compared, because the list may open with the face shown before the
    // steps.
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.end() - 5, shown.end()), expected);
    // Five steps from 12 give 17, while the face has ended at 18: it shows one more than the field
    // holds. A second later the regular tick brings the face down to 17.
    EXPECT_EQ(game->remainingSeconds, 17);
    wait(1.0);
    EXPECT_EQ(clockShows(), "shuzi1_daojishizhong.png shuzi7_daojishizhong.png");
}

TEST_F(SlicingGame, TheFlyingClockIsGoneWhenItsPathEnds) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    placeStill(SliceKind::clock, corner);
    engine::Node* root = game->getReaderUINode();
    // Looks the clock up by its picture on each call and keeps no pointer, because the node is
    // expected to disappear while the test watches.
    auto flyingClock = [root]() -> engine::Node* {
        for (engine::Node* child : root->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getName() == "naozhong_qiesongzi.png") {
                return sprite;
            }
        }
        return nullptr;
    };
    director->queueTouch(Code::BEGAN, corner + engine::Vec2(-40, 64));
    frames(1);
    // Stops at the move that makes the clock appear, so the time taken below is within a frame of
    // the cut.
    for (float x = -10; x <= 170 && !flyingClock(); x += 30) {
        director->queueTouch(Code::MOVED, corner + engine::Vec2(x, 64));
        frames(1);
    }
    ASSERT_NE(flyingClock(), nullptr);
    const double cut = director->getTime();
    // The limit of 2 s ends the loop even if the clock stays. The check of 0.8 s then fails and
    // the test does not hang.
    while (flyingClock() && director->getTime() - cut < 2) {
        frames(1);
    }
    EXPECT_NEAR(director->getTime() - cut, 0.8, 0.04);
    director->queueTouch(Code::ENDED, corner + engine::Vec2(170, 64));
    frames(1);
}

TEST_F(SlicingGame, TheCounterShowsThirtyForEveryTensThreeAndTheResultItsOwnDigits) {
    startPlaying();
    // Below ten the tens digit is the picture touming.png. With a tens digit of three the ones
    // digit is shown as zero, so 31 and 39 both read 30, while 25 and 42 show their own digits.
    const struct {
        int count;
        const char* tens;
        const char* ones;
    } cases[] = {{7, "touming.png", "shuzi7_daojishizhong.png"},
                 {19, "shuzi1_daojishizhong.png", "shuzi9_daojishizhong.png"},
                 {25, "shuzi2_daojishizhong.png", "shuzi5_daojishizhong.png"},
                 {30, "shuzi3_daojishizhong.png", "shuzi0_daojishizhong.png"},
                 {31, "shuzi3_daojishizhong.png", "shuzi0_daojishizhong.png"},
                 {39, "shuzi3_daojishizhong.png", "shuzi0_daojishizhong.png"},
                 {42, "shuzi4_daojishizhong.png", "shuzi2_daojishizhong.png"}};
    for (const auto& c : cases) {
        game->setSongziCount(static_cast<float>(c.count));
        EXPECT_EQ(picture("songzikuang", "shiweishu_daojishizhong"), c.tens) << c.count;
        EXPECT_EQ(picture("songzikuang", "geweishu_daojishizhong"), c.ones) << c.count;
    }
    // The clock follows the same rule as the counter: with 34 seconds left it reads 30.
    game->remainingSeconds = 34;
    game->setDaojishi(0);
    EXPECT_EQ(clockShows(), "shuzi3_daojishizhong.png shuzi0_daojishizhong.png");
    // The result does not share that rule. It shows 39 in full from its own set of digit pictures,
    // and the same 39 goes on to archery as the arrow count.
    game->songziCount = 39;
    game->showResult();
    EXPECT_EQ(picture("duihuakuang", "shiweishuzi"), "shuzi3_qiesongzi.png");
    EXPECT_EQ(picture("duihuakuang", "geweishuzi"), "shuzi9_qiesongzi.png");
    EXPECT_EQ(handOvers().archeryArrows, 39);
}

TEST_F(SlicingGame, MudStopsPlayForItsSplashAndASwipeThroughItStillEndsItsTrail) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    placeStill(SliceKind::mud, corner);
    director->queueTouch(Code::BEGAN, corner + engine::Vec2(-40, 60));
    frames(1);
    // The mud is cut partway through these moves and switches play off, so the rest of the swipe
    // and its lift arrive while play is off.
    for (float x = -10; x <= 170; x += 30) {
        director->queueTouch(Code::MOVED, corner + engine::Vec2(x, 60));
        frames(1);
    }
    EXPECT_FALSE(game->isPlaying());
    // Fetched before the lift, so the checks below look at the blade of this swipe.
    Blade* blade = game->currentBlade;
    ASSERT_NE(blade, nullptr);
    director->queueTouch(Code::ENDED, corner + engine::Vec2(170, 60));
    frames(1);
    EXPECT_TRUE(blade->willPop || blade->getPath().empty()) << "the trail fades";
    EXPECT_FALSE(game->sparkle->isActive());
    // The splash lasts 3.4 s: after 3.2 s and a few frames play is still off, and 0.3 s later it
    // is on.
    wait(3.2);
    EXPECT_FALSE(game->isPlaying());
    wait(0.3);
    EXPECT_TRUE(game->isPlaying()) << "the splash is gone after 3.4 s";
}

// The menu bar takes the touch, so the game's own hooks see only its end.
TEST_F(SlicingGame, ATouchWhilePlayIsOffPlaysNoMissAndTheNextSwipeStillMisses) {
    startPlaying();
    // A plain miss first, so that a blade from an earlier swipe already exists when play goes off.
    swipe({{100, 600}, {200, 600}, {300, 600}});
    ASSERT_NE(game->currentBlade, nullptr);
    const engine::Vec2 corner(400, 300);
    placeStill(SliceKind::mud, corner);
    swipeAcross(corner, 60);
    ASSERT_FALSE(game->isPlaying());
    trace.clear();
    toggleMenuTwice();
    ASSERT_FALSE(game->isPlaying());
    EXPECT_EQ(plays("cut.mp3"), 0u) << "while the mud covers the screen";
    // Longer than the whole 3.4 s splash, so play is back however much of it the menu taps have
    // used up.
    wait(3.5);
    ASSERT_TRUE(game->isPlaying());
    swipe({{100, 600}, {200, 600}, {300, 600}});
    EXPECT_EQ(plays("cut.mp3"), 1u) << "the first swipe after the mud that cuts nothing";
    // A count below zero makes the next tick end the game, and 1.1 s is long enough to contain
    // that tick.
    game->remainingSeconds = -1;
    wait(1.1);
    ASSERT_TRUE(game->isFinished());
    trace.clear();
    toggleMenuTwice();
    EXPECT_EQ(plays("cut.mp3"), 0u) << "after the time is up";
}

TEST_F(SlicingGame, MudEndingAfterTheClockRanOutLeavesPlayOff) {
    startPlaying();
    const engine::Vec2 corner(400, 300);
    placeStill(SliceKind::mud, corner);
    swipeAcross(corner, 60);
    ASSERT_FALSE(game->isPlaying());
    game->remainingSeconds = -1;
    // Spans both events: the tick that finishes the game and, later, the end of the splash at 3.4
    // s. The splash may switch play on again only while the game is unfinished.
    wait(4);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(game->isFinished());
}

TEST_F(SlicingGame, TheResultShowsOnceAndOkLeadsThroughTheInterstitialToArchery) {
    startPlaying();
    game->songziCount = 7;
    game->setSongziCount(7);
    trace.clear();
    // The clock starts at 30, so 31 s run it out and leave time for the result to appear.
    wait(31);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(plays("praise2.mp3"), 1u) << "shown once although the tick goes on";
    EXPECT_EQ(handOvers().archeryArrows, 7);
    engine::Node* dialog = game->getReaderUINode()->findDescendantByName("duihuakuang");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->getChildByName("shiweishuzi")->isVisible());
    EXPECT_EQ(picture("duihuakuang", "geweishuzi"), "shuzi7_qiesongzi.png");
    trace.clear();
    wait(1.1);
    EXPECT_EQ(plays("tossfruit.mp3"), 0u) << "no more throws after the end";
    // Cleared first, so the true found after the tap can only have been set by the way through the
    // ok button.
    handOvers().archeryGuided = false;
    trace.clear();
    const double pressed = director->getTime();
    tap(centreOf(dialog->getChildByName("ok_qiesongzi")));
    EXPECT_EQ(plays("buttonup1.mp3"), 2u) << "the button and its press effect";
    wait(1.2);
    const double shown = timeOf("host showChartBoostJNI");
    ASSERT_GE(shown, 0);
    EXPECT_NEAR(shown - pressed, 1.05, 0.05);
    EXPECT_TRUE(handOvers().archeryGuided);
    // Reports the interstitial as closed, after which the game goes on to archery. The 3 s cover
    // the change of house.
    ADManager::cbclose();
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseArchery);
    EXPECT_EQ(FruitLayer::runningWorld(), nullptr) << "the world went with the house";
}

}  // namespace
