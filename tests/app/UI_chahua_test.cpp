// The story card: its timings, what it shows and the tap that sends it away.
#include <gtest/gtest.h>

#include "tests/app/OverlayFixture.h"

namespace {

using apptest::OverlayTest;
using engine::EventTouch;
using engine::Vec2;

// Follows the story card on the simulated clock, using the times of two trace lines: one written
// when the card starts to leave, the other when the activity starts. The waits add up from the
// start of the house, so each one has to land between two known events.
TEST_F(OverlayTest, TheStoryCardOpensAfterThreeSecondsAndClosesItselfAtEight) {
    startAt(houseTable);
    ASSERT_NE(card(), nullptr);
    const Vec2 middle(512, 384);
    wait(2.9);
    tap(middle);
    EXPECT_FALSE(card()->isCanClose());
    EXPECT_EQ(countOf("log closeUI 127"), 0u) << "a tap during the first 3 s does nothing";
    // Brings the clock to about 8.1 s, past the close at 8 s but before the card is removed at 9
    // s.
    wait(5.2);
    EXPECT_NEAR(timeOf("log closeUI 127"), 8.0, 1e-3);
    EXPECT_NE(card(), nullptr) << "leaving takes 1 s";
    wait(1.0);
    EXPECT_NEAR(timeOf("log update 110"), 9.0, 1e-3) << "the activity starts 1 s after the card starts to leave";
    EXPECT_EQ(card(), nullptr);
}

TEST_F(OverlayTest, ATapOnAnOpenCardSendsItAway) {
    startAt(houseKiss);
    wait(3.5);
    ASSERT_TRUE(card()->isCanClose());
    tap(Vec2(512, 384));
    const double closed = timeOf("log closeUI 127");
    EXPECT_GT(closed, 3.4);
    EXPECT_FALSE(card()->isCanClose());
    wait(1.1);
    EXPECT_NEAR(timeOf("log update 110") - closed, 1.0, 1e-3);
    EXPECT_EQ(card(), nullptr);
    // Runs to about 9.6 s, beyond both the automatic close at 8 s and the second activity start it
    // could cause at 9 s.
    wait(5);
    EXPECT_EQ(countOf("log update 110"), 1u) << "the card's own close later does nothing";
}

TEST_F(OverlayTest, TheCardShowsTheHousePanelAndChild) {
    struct Case {
        houseType house;
        const char* panel;
        int child;
    };
    const Case cases[] = {{houseDressUp, "adtop", 2}, {houseCorset, "adbottom", 3}, {houseDwarfs, "adbottom", 0}};
    for (const Case& c : cases) {
        startAt(c.house);
        engine::Node* panel = card()->getCardNode()->getChildByName(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << c.house;
        const auto& stories = panel->getChildByName("middle")->getChildren();
        for (int i = 0; i < static_cast<int>(stories.size()); ++i) {
            // Just the child at the expected index may be visible; for houseDwarfs that is the
            // first.
            EXPECT_EQ(stories[i]->isVisible(), i == c.child) << c.house << " child " << i;
        }
        // The old app and director state go before a new scene runs, so the next house starts
        // afresh.
        app.reset();
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
}

}  // namespace
