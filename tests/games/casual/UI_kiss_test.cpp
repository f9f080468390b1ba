// The kiss game played through the whole app: warnings, catches and misses, the bars, the tutorial, the result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameSoundManager.h"
#include "app/HouseActivity.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/LoadingBar.h"
#include "games/casual/KissCreatures.h"
#include "games/casual/UI_kiss.h"
#include "state/GameData.h"
#include "state/GuideHand.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

// Every queued touch lands on this one point: the game is expected to take a touch wherever it
// falls, so no test aims at a node.
const Vec2 kAnywhere(512, 300);
// Start of the trace line written for each warning. The rest of the line must begin with the
// disturber's number, because warnings() hands it to std::stoi, which throws if no number is
// there.
constexpr const char* kWarningLog = "log lastrandom:";

// Drives the running app frame by frame and judges it from two sides: the state of the UI_kiss
// object and the lines in the trace. The helpers that go through kiss() need the house to be the
// running mediator.
class KissTest : public testsupport::AppFixture {
protected:
    // The house with its story card gone and its tutorial over, the random source seeded.
    UI_kiss* playFromTheEndOfTheTutorial(int seed = 11) {
        startAt(houseKiss);
        passStoryCard();
        // Seeding comes after the story card, so draws made during loading cannot shift the
        // sequence, and before the tutorial ends, so the warnings that follow repeat for a given
        // seed.
        engine::Random::getInstance().seed(seed);
        UI_kiss* game = kiss();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method must
        // return the game. A timeout therefore marks the test failed but still lets the caller go
        // on.
        EXPECT_TRUE(waitUntil([game] { return game->getGuideStep() == UI_kiss::GuideStep::done; }, 20))
            << "the tutorial ends";
        return game;
    }
    // Null when the running mediator is of another type, so a test that starts the house itself
    // checks the result before using it.
    UI_kiss* kiss() const { return dynamic_cast<UI_kiss*>(HouseActivity::runningMediator()); }

    // Counts frames at 60 a second, so 3 seconds is at most 180 frames. The condition is tested
    // before each frame, which means one that already holds costs no time, and a caller reads the
    // clock on the very frame it became true.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) {
                return true;
            }
            frames(1);
        }
        // The last frame of the loop ran after the last check, so its effect is looked at here.
        return done();
    }
    // A queued touch needs a frame to be delivered. Running it here lets the caller check the
    // result at once, at the cost of one frame of game time.
    void down() {
        director->queueTouch(EventTouch::EventCode::BEGAN, kAnywhere);
        frames(1);
    }
    void up() {
        director->queueTouch(EventTouch::EventCode::ENDED, kAnywhere);
        frames(1);
    }
    // The disturbers that warned, in order, from the trace.
    std::vector<int> warnings() const {
        // Rebuilt from the whole trace on each call, so after trace.clear() the list starts again
        // with the next warning.
        std::vector<int> drawn;
        for (const std::string& line : trace.untimed()) {
            if (line.rfind(kWarningLog, 0) == 0) {
                drawn.push_back(std::stoi(line.substr(std::string(kWarningLog).size())));
            }
        }
        return drawn;
    }
    bool waitForWarning(double seconds) {
        // Only a warning newer than this call counts. Without the starting count, an old line in
        // the trace, such as one from the tutorial, would end the wait immediately.
        const size_t before = warnings().size();
        return waitUntil([this, before] { return warnings().size() > before; }, seconds);
    }
    size_t countStarting(const std::string& prefix) const {
        return testsupport::countStarting(trace.untimed(), prefix);
    }
    // A missing node counts as not shown. EXPECT_FALSE(shown(...)) therefore also passes when the
    // name is wrong, while EXPECT_TRUE proves both that the node exists and that it is visible.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // Looks exactly two levels down, a direct child of the layout and then a direct child of that
    // one, and gives null if either is absent.
    engine::Node* layoutNode(const std::string& owner, const std::string& name) const {
        engine::Node* parent = kiss()->getReaderUINode()->getChildByName(owner);
        return parent ? parent->getChildByName(name) : nullptr;
    }
};

TEST_F(KissTest, NoDisturberWarnsTwiceInARowAndTheFirstIsNeverTheDwarf) {
    for (int seed : {1, 2, 3, 4, 5}) {
        director->reset();
        playFromTheEndOfTheTutorial(seed);
        // Drops the lines of the tutorial, so that front() below is the first warning of free
        // play.
        trace.clear();
        wait(60);
        const std::vector<int> drawn = warnings();
        // Warnings come 5.2 or 5.5 s apart when nobody kisses, which gives about ten in 60 s;
        // asking for eight leaves room for the first delay.
        ASSERT_GE(drawn.size(), 8u) << seed << ": warnings keep coming while nobody kisses";
        EXPECT_NE(drawn.front(), 0) << seed;
        for (size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_NE(drawn[i], drawn[i - 1]) << seed << " at " << i;
            EXPECT_GE(drawn[i], 0);
            EXPECT_LE(drawn[i], 4);
        }
    }
}

TEST_F(KissTest, AWarningIsPlannedTwoSecondsAfterEveryCreatureIdles) {
    playFromTheEndOfTheTutorial();
    ASSERT_TRUE(waitForWarning(10));
    const double first = director->getTime();
    ASSERT_TRUE(waitForWarning(15));
    // The warning (2 s), the miss outcome (1.2 or 1.5 s), then the 2 s of planning.
    const double gap = director->getTime() - first;
    // The two possible sums are 2 + 1.2 + 2 = 5.2 s and 2 + 1.5 + 2 = 5.5 s. The bounds enclose
    // both with a little room for whole frames.
    EXPECT_GT(gap, 5.1);
    EXPECT_LT(gap, 5.8);
}

TEST_F(KissTest, HoldingThroughAWarningIsCaughtAndLettingGoInTimeIsAMiss) {
    for (bool letGo : {true, false}) {
        director->reset();
        UI_kiss* game = playFromTheEndOfTheTutorial();
        ASSERT_TRUE(waitForWarning(10));
        const double warned = director->getTime();
        down();
        ASSERT_TRUE(game->getIsKissing());
        if (letGo) {
            // Half of the 2 s warning: long enough to put something in the bar, and early enough
            // that the finger is up before the warning ends.
            wait(1.0);
            const float filled = game->getHeartBar(0)->getPercent();
            EXPECT_GT(filled, 10);
            up();
            EXPECT_FALSE(game->getIsKissing());
            // This lands about 4 s after the warning. The miss outcome is over by 3.5 s at the
            // latest and the next warning is not due before 5.2 s, so the checks see the game at
            // rest.
            wait(3);
            EXPECT_EQ(game->getCaughtCount(), 0);
            EXPECT_FLOAT_EQ(game->getHeartBar(0)->getPercent(), filled) << "a miss keeps the hearts";
            EXPECT_FALSE(shown(layoutNode("wangzidaiji", "shyface")));
            EXPECT_TRUE(game->getCanTouch());
            continue;
        }
        ASSERT_TRUE(waitUntil([game] { return game->getCaughtCount() == 1; }, 3));
        EXPECT_NEAR(director->getTime() - warned, 2.0, 0.05) << "caught when the warning ends";
        EXPECT_FALSE(game->getIsKissing());
        EXPECT_FALSE(game->getCanTouch()) << "the touches are off while the bars drain";
        EXPECT_TRUE(shown(layoutNode("wangzidaiji", "shyface")));
        EXPECT_TRUE(shown(layoutNode("gongzhudaiji", "gongzhulian1_2")));
        EXPECT_TRUE(game->isDraining());
        // The caught finger is lifted first, so the press that follows is a new touch and not the
        // rest of the old one.
        up();
        down();
        EXPECT_FALSE(game->getIsKissing()) << "a touch while draining is not claimed";
        up();
        ASSERT_TRUE(waitUntil([game] { return !game->isDraining(); }, 3));
        EXPECT_EQ(game->getHeartBar(0)->getPercent(), 0);
        EXPECT_TRUE(game->getCanTouch());
        EXPECT_EQ(game->getCaughtCount(), 1) << "one catch only";
    }
}

TEST_F(KissTest, ATouchWhileACreatureLooksIsACatchAndItsTouchEndIsIgnored) {
    UI_kiss* game = playFromTheEndOfTheTutorial();
    ASSERT_TRUE(waitForWarning(10));
    // The kiss puts hearts in the bar, so the later catch has something to drain. With empty bars
    // the touches would be back within a few frames and the checks made during draining would have
    // nothing to observe.
    down();
    wait(1.0);
    up();
    ASSERT_GT(game->getHeartBar(0)->getPercent(), 10);
    ASSERT_TRUE(waitUntil([game] { return game->getFailAnimPlaying(); }, 3)) << "the warning ends in a miss";
    // Pressed while the miss outcome is still playing, so the touch itself is the catch: the count
    // rises at once, without a warning having to run out.
    down();
    EXPECT_EQ(game->getCaughtCount(), 1);
    EXPECT_FALSE(game->getIsKissing());
    EXPECT_TRUE(game->isDraining());
    EXPECT_FALSE(game->getCanTouch()) << "the touches stay off while the bars drain";
    up();
    EXPECT_TRUE(shown(layoutNode("wangzidaiji", "shyface"))) << "the end of that touch changes nothing";
    down();
    EXPECT_FALSE(game->getIsKissing()) << "no kiss while draining";
    EXPECT_EQ(game->getCaughtCount(), 1) << "nor a second catch";
    up();
    // Both conditions matter. Touches may return while the creature still looks, and a press at
    // that moment would be another catch instead of a kiss.
    ASSERT_TRUE(waitUntil([game] { return !game->getFailAnimPlaying() && game->getCanTouch(); }, 3));
    EXPECT_EQ(game->getHeartBar(0)->getPercent(), 0);
    down();
    EXPECT_TRUE(game->getIsKissing()) << "the next touch kisses";
    // Guards against the skipped touch end leaking into the next touch: if the skip were still
    // pending, this release would be swallowed and the kiss would carry on.
    up();
    EXPECT_FALSE(game->getIsKissing()) << "and its end is not skipped";
    EXPECT_EQ(game->getCaughtCount(), 1);
}

TEST_F(KissTest, ACatchWithEmptyBarsGivesTheTouchesBack) {
    UI_kiss* game = playFromTheEndOfTheTutorial();
    for (int bar = 0; bar < 3; ++bar) {
        ASSERT_EQ(game->getHeartBar(bar)->getPercent(), 0) << bar;
    }
    // Called directly, without a warning or a touch, to reach the catch while all three bars are
    // at 0.
    game->shineAndRestart();
    EXPECT_FALSE(game->getCanTouch());
    frames(3);
    EXPECT_FALSE(game->isDraining());
    EXPECT_TRUE(game->getCanTouch());
    EXPECT_TRUE(game->getReadyForDisturb());
}

TEST_F(KissTest, ABarFillsIn301TicksAndTheThirdEndsTheGame) {
    UI_kiss* game = playFromTheEndOfTheTutorial();
    trace.clear();
    for (int tick = 0; tick < 300; ++tick) {
        // update() is called by hand, with no finger down and no frames run, so the bar moves only
        // by the ticks counted here and no warning gets in between.
        game->update(0.02f);
    }
    EXPECT_LT(game->getHeartBar(0)->getPercent(), 100);
    EXPECT_FALSE(game->getHeartBar(1)->isVisible());
    game->update(0.02f);
    EXPECT_EQ(game->getHeartBar(0)->getPercent(), 100);
    EXPECT_TRUE(game->getHeartBar(1)->isVisible());
    EXPECT_EQ(countStarting("effect play heartfull.mp3"), 1u);
    // Two more bars at 301 ticks each, making 903 ticks in all from empty to the result.
    for (int tick = 0; tick < 301 * 2; ++tick) {
        game->update(0.02f);
    }
    EXPECT_EQ(game->getHeartBar(2)->getPercent(), 100);
    EXPECT_EQ(countStarting("effect play heartfull.mp3"), 3u);
    EXPECT_NE(game->getReaderUINode()->getChildByTag(UI_kiss::kTagResultButton), nullptr);
}

TEST_F(KissTest, TheResultStopsTheKissAndTheWarnings) {
    // No catch gives rating 0 and 3 experience; one catch gives rating 1 and 2 experience.
    const struct {
        int catches;
        int experience;  // 3 for the best rating
    } cases[] = {{0, 3}, {1, 2}};
    for (const auto& c : cases) {
        director->reset();
        UI_kiss* game = playFromTheEndOfTheTutorial();
        for (int i = 0; i < c.catches; ++i) {
            game->shineAndRestart();
            ASSERT_TRUE(waitUntil([game] { return game->getCanTouch(); }, 3));
        }
        // The bars are set by hand because filling them by kissing would run through several
        // warnings and add catches. At 99.9 the third bar needs only a moment of kissing to end
        // the game.
        game->getHeartBar(0)->setPercent(100);
        game->getHeartBar(1)->setVisible(true);
        game->getHeartBar(1)->setPercent(100);
        game->getHeartBar(2)->setVisible(true);
        game->getHeartBar(2)->setPercent(99.9f);
        down();
        ASSERT_TRUE(waitUntil([game] { return game->getHeartBar(2)->getPercent() >= 100; }, 1));
        EXPECT_FALSE(game->getIsKissing()) << "the kiss stops at the result";
        EXPECT_EQ(GameData::getInstance()->expAdd, c.experience);
        EXPECT_NE(game->getReaderUINode()->getChildByTag(UI_kiss::kTagResultButton), nullptr);
        // Longer than two full warning cycles of at most 5.5 s, so if warnings still ran, the
        // finger held down would be caught during this wait.
        wait(15);
        EXPECT_EQ(game->getCaughtCount(), c.catches) << "a finger still down is never caught under the result";
        up();
        EXPECT_EQ(game->getCaughtCount(), c.catches);
    }
}

TEST_F(KissTest, EnteringBuildsTheCreaturesTheFacesAndTheDwarfsMixes) {
    startAt(houseKiss);
    UI_kiss* game = kiss();
    ASSERT_NE(game, nullptr);
    // The count starts at -1 because the tutorial stages one catch, which brings it to 0. Catches
    // in free play then count from zero, which is what the rating relies on.
    EXPECT_EQ(game->getCaughtCount(), -1);
    EXPECT_FALSE(game->getCanTouch());
    for (int i = 0; i < kiss::kCreatureCount; ++i) {
        SpineNode* creature = game->getDisturber(i);
        ASSERT_NE(creature, nullptr) << i;
        EXPECT_EQ(creature->getParent()->getName(), kiss::creatures()[i].parent) << i;
        EXPECT_EQ(creature->getPosition(), Vec2(512, 384)) << i;
        ASSERT_NE(creature->getCurrent(0), nullptr) << kiss::creatures()[i].skeleton;
        EXPECT_EQ(creature->getCurrent(0)->getAnimationName(), "daiji") << i;
    }
    const struct {
        const char* owner;
        const char* face;
    } faces[] = {{"wangzidaiji", "normalface"},
                 {"wangzidaiji", "shyface"},
                 {"gongzhudaiji", "normalface"},
                 {"wangziqinwen", "face"}};
    for (const auto& face : faces) {
        engine::Node* node = layoutNode(face.owner, face.face);
        ASSERT_NE(node, nullptr) << face.owner << "/" << face.face;
        EXPECT_EQ(node->getChildren().front()->getNumberOfRunningActions(), 1u) << face.owner << "/" << face.face;
    }
    SpineNode* dwarf = game->getDisturber(0);
    const char* names[] = {"daiji", "ganrao_chenggong", "ganrao_shibai"};
    // Tries all nine ordered pairs: the three of an animation with itself have no mix, the other
    // six blend over 0.2 s in either direction.
    for (const char* from : names) {
        for (const char* to : names) {
            const float mix = dwarf->getState().getMixes().getMix(dwarf->getSkeletonData().findAnimation(from),
                                                                  dwarf->getSkeletonData().findAnimation(to));
            EXPECT_FLOAT_EQ(mix, std::string(from) == to ? 0 : 0.2f) << from << " to " << to;
        }
    }
    passStoryCard();
    EXPECT_TRUE(game->getHeartBar(0)->isVisible());
    EXPECT_FALSE(game->getHeartBar(1)->isVisible());
    EXPECT_FALSE(game->getHeartBar(2)->isVisible());
}

// Each warning's end: the creature's outcome and the sound after its delay, kissing or not.
TEST_F(KissTest, EachDisturberCatchesOrMissesWithItsOwnOutcomeAndSound) {
    // The position in this table is the number printed in the warning line, and listIndex is the
    // creature that acts: a drawn 3 means creature 5. The values are written out here
    // independently of the game, so changing a sound or delay there means changing it here too.
    const KissDisturber expected[kiss::kDisturberCount] = {
        {0, "airentanhao", "kissairen2.mp3", 1.0f, nullptr, 0},
        {1, "tuzitanhao", "kissdongwu2.mp3", 1.2f, "kissdongwu3.mp3", 1.7f},
        {2, "goutanhao", "kissdog2.mp3", 1.0f, nullptr, 0},
        {5, "niaotanhao", "kissbird2.mp3", 1.8f, "kissbird3.mp3", 1.8f},
        {7, "yanshutanhao", "kissdishu2.mp3", 1.2f, nullptr, 0},
    };
    std::vector<bool> seen(kiss::kDisturberCount, false);
    for (bool kissing : {false, true}) {
        for (int seed : {3, 8}) {
            director->reset();
            UI_kiss* game = playFromTheEndOfTheTutorial(seed);
            trace.clear();
            struct Outcome {
                double time;
                int listIndex;
                std::string animation;
            };
            std::vector<Outcome> outcomes;
            std::vector<std::string> current(kiss::kCreatureCount, "daiji");
            for (int frame = 0; frame < 50 * 60; ++frame) {
                // Keeps a kiss going whenever the game allows one. After a catch the old finger is
                // still down, so it is lifted before the new press.
                if (kissing && game->getCanTouch() && !game->getIsKissing()) {
                    up();
                    down();
                }
                frames(1);
                for (int i = 0; i < kiss::kCreatureCount; ++i) {
                    const std::string name = game->getDisturber(i)->getCurrent(0)->getAnimationName();
                    // Records only the frame on which an outcome animation begins; the same name
                    // on later frames is not a new outcome.
                    if (name != current[i] && name.rfind("ganrao", 0) == 0) {
                        outcomes.push_back({director->getTime(), i, name});
                    }
                    current[i] = name;
                }
            }
            up();
            const std::vector<int> drawn = warnings();
            ASSERT_GE(drawn.size(), 6u);
            std::vector<double> warnedAt;
            // The timed lines begin with their time, which std::stod reads. Both lists come from
            // the same trace in the same order, so warnedAt[w] belongs to drawn[w].
            for (const std::string& line : trace.lines()) {
                if (line.find(kWarningLog) != std::string::npos) {
                    warnedAt.push_back(std::stod(line));
                }
            }
            // The last warning is left out, since the run may stop before its outcome starts.
            for (size_t w = 0; w + 1 < drawn.size(); ++w) {
                const KissDisturber& disturber = expected[drawn[w]];
                seen[drawn[w]] = true;
                const auto outcome = std::find_if(outcomes.begin(), outcomes.end(),
                                                  [&](const Outcome& o) { return o.time > warnedAt[w]; });
                ASSERT_NE(outcome, outcomes.end());
                EXPECT_EQ(outcome->listIndex, disturber.listIndex);
                EXPECT_NEAR(outcome->time, warnedAt[w] + 2, 0.02) << "when the warning ends";
                EXPECT_NE(outcome->animation.find(kissing ? "chenggong" : "shibai"), std::string::npos)
                    << outcome->animation;
                const char* sound = kissing ? disturber.catchSound : disturber.missSound;
                const float delay = kissing ? disturber.catchDelay : disturber.missDelay;
                if (!sound) {
                    continue;
                }
                // Stays at -1 if the sound never played, which makes the comparison below fail.
                double played = -1;
                for (const std::string& line : trace.lines()) {
                    // Earlier plays of the same sound are passed over by time. For disturber 1
                    // caught by a warning at t, the outcome starts at t + 2 and its sound is due
                    // at t + 3.2.
                    if (line.find(std::string("effect play ") + sound) != std::string::npos &&
                        std::stod(line) > outcome->time - 0.02) {
                        played = std::stod(line);
                        break;
                    }
                }
                EXPECT_NEAR(played, outcome->time + delay, 0.03) << sound;
            }
            // With a kiss held throughout, each outcome must be a catch, so the two totals agree;
            // without kissing there are none.
            EXPECT_EQ(game->getCaughtCount(), kissing ? static_cast<int>(outcomes.size()) : 0);
        }
    }
    // Checked over all four runs together, as a single run need not draw every disturber. A change
    // in how random numbers are used may call for other seeds here.
    for (int d = 0; d < kiss::kDisturberCount; ++d) {
        EXPECT_TRUE(seen[d]) << "disturber " << d << " warned in one of the runs";
    }
}

TEST_F(KissTest, KissingLoopsItsTwoSoundsWhileTheFingerIsDown) {
    UI_kiss* game = playFromTheEndOfTheTutorial();
    auto playing = [](const char* name) {
        const std::vector<std::string> loops = GameSoundManager::loopNames();
        return std::find(loops.begin(), loops.end(), name) != loops.end();
    };
    down();
    EXPECT_TRUE(playing("kissing.mp3"));
    EXPECT_TRUE(playing("heartfill.mp3"));
    EXPECT_TRUE(shown(layoutNode("wangziqinwen", "face")));
    EXPECT_FALSE(shown(kiss()->getReaderUINode()->getChildByName("wangzidaiji")));
    wait(0.5);
    const float filled = game->getHeartBar(0)->getPercent();
    EXPECT_GT(filled, 5);
    up();
    EXPECT_FALSE(playing("kissing.mp3"));
    EXPECT_FALSE(playing("heartfill.mp3"));
    EXPECT_TRUE(shown(kiss()->getReaderUINode()->getChildByName("wangzidaiji")));
    EXPECT_TRUE(shown(layoutNode("wangzidaiji", "normalface")));
    wait(0.5);
    EXPECT_EQ(game->getHeartBar(0)->getPercent(), filled) << "the bar waits for the next kiss";
}

// A layout without the house's nodes: each missing one is logged, and play goes on without it.
TEST_F(KissTest, ALayoutWithoutItsNodesLogsThemAndNeverCrashes) {
    engine::Node* layout = engine::Node::create();
    // Built by hand on a bare layout instead of through the house, so kiss() and layoutNode() do
    // not apply and the test works through this pointer.
    UI_kiss* game = UI_kiss::create();
    game->setReaderUINode(layout);
    scene->addChild(layout);
    scene->addChild(game);
    frames(1);
    EXPECT_TRUE(trace.contains("log UI_kiss: kiss.csb has no node wangzidaiji"));
    EXPECT_TRUE(trace.contains("log UI_kiss: kiss.csb has no node donghua4"));
    EXPECT_EQ(game->getDisturber(2)->getParent(), layout) << "a creature without its parent sits on the layout";
    game->initUI();
    EXPECT_TRUE(trace.contains("log UI_kiss: kiss.csb has no node jindu1"));
    EXPECT_EQ(game->getHeartBar(0), nullptr);
    ASSERT_TRUE(waitUntil([game] { return game->getGuideStep() == UI_kiss::GuideStep::done; }, 20))
        << "the tutorial still ends";
    engine::RefPtr<engine::Touch> finger(new engine::Touch());
    // Gives back the reference held since new, leaving the RefPtr as the only owner for the rest
    // of the test.
    finger->release();
    finger->setTouchInfo(0, kAnywhere);
    EXPECT_TRUE(game->onTouchBeganVirtual(finger.get()));
    EXPECT_TRUE(game->getIsKissing());
    wait(1);
    game->onTouchEndedVirtual(finger.get());
    EXPECT_FALSE(game->getIsKissing());
    game->shineAndRestart();
    frames(2);
    EXPECT_TRUE(game->getCanTouch()) << "nothing to drain";
    wait(20);
    EXPECT_GE(warnings().size(), 2u) << "the creatures still warn";
}

TEST(KissRating, NoRealCatchIsBestThenUpToTenThenMore) {
    // The cases sit on both sides of each limit, 0 against 1 and 10 against 11. A lower rating is
    // better.
    const struct {
        int catches;
        int rating;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {40, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(UI_kiss::ratingFor(c.catches), c.rating) << c.catches;
    }
}

TEST_F(KissTest, TheTutorialKissesLetsGoAndStagesOneCatchWhileTouchesWait) {
    startAt(houseKiss);
    passStoryCard();
    UI_kiss* game = kiss();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(shown(game->getDisturber(1))) << "the game's bush hides behind the staged one";
    // The hand presses after 1 s; the extra 0.1 s covers the frames around it.
    wait(1.1);
    EXPECT_TRUE(game->getIsKissing()) << "the hand kisses after 1 s";
    EXPECT_TRUE(shown(game->getReaderUINode()->getChildByTag(kTagPressedHand)));
    // If the game took this press and release, the release would end the kiss the hand is holding.
    down();
    up();
    EXPECT_TRUE(game->getIsKissing()) << "the player's touches wait for the tutorial";
    ASSERT_TRUE(waitUntil([game] { return game->getGuideStep() == UI_kiss::GuideStep::handLetGo; }, 5));
    EXPECT_FALSE(game->getIsKissing()) << "the hand lets go during the warning";
    // The staged catch moves the count from -1 to 0, so 0 here means it has happened.
    ASSERT_TRUE(waitUntil([game] { return game->getCaughtCount() == 0; }, 10)) << "the staged catch";
    EXPECT_FALSE(game->getCanTouch());
    ASSERT_TRUE(waitUntil([game] { return game->getGuideStep() == UI_kiss::GuideStep::done; }, 5));
    EXPECT_TRUE(game->getCanTouch());
    EXPECT_TRUE(shown(game->getDisturber(1)));
    wait(1);
    EXPECT_EQ(game->getReaderUINode()->getChildByName("kisscover"), nullptr);
    // The staged bush shared this parent with the game's own, so a single remaining child means
    // that only the game's bush is left.
    EXPECT_EQ(game->getDisturber(1)->getParent()->getChildren().size(), 1u) << "the staged bush is gone";
}

}  // namespace
