/*
 * The tests move a table by its setters or by touches of one frame each, then compare the
 * container offset, the cells in view and the recorded log. A horizontal offset runs from 0 down
 * to the view width minus the content width, and it goes negative as the content moves left.
 * Expected numbers follow from the cell size, the cell count and the view size. Tests that loop
 * over cases reset the director and call SetUp again, so each case gets its own scene.
 */
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "tests/engine/ui/TableViewFixture.h"

namespace engine::testing {
namespace {

using Code = EventTouch::EventCode;
using Dir = ScrollView::Direction;

TEST_F(TableViewTest, ShowsOnlyTheCellsInViewAndReusesThemWhileScrolling) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    EXPECT_EQ(table->getContainerSize().width, 2000);
    // The view covers 0 to 300, which is cells 0 to 2. Cell 3 begins exactly at the edge and must
    // not be made.
    EXPECT_EQ(table->getCellsInView().size(), 3u);
    EXPECT_EQ(data.cellsMade, 3);

    // The view now covers 1050 to 1350, from the middle of cell 10 to the middle of cell 13.
    table->setContentOffset(Vec2(-1050, 0));
    ASSERT_NE(table->cellAtIndex(10), nullptr);
    EXPECT_EQ(table->cellAtIndex(10)->getPosition(), Vec2(1000, 0));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    // Cells 10..13 are in view; the three first cells were reused, one more was made.
    EXPECT_EQ(table->getCellsInView().size(), 4u);
    // Three requests for the first load and four after the jump. Asking twice for a cell would
    // break the sum.
    EXPECT_EQ(data.cellsMade + data.cellsReused, 7);
    EXPECT_EQ(data.cellsMade, 4);
}

TEST_F(TableViewTest, TopDownFillPutsTheFirstCellAtTheTop) {
    // Set before makeTable, whose reload reads it.
    data.count = 3;
    TableView* table = makeTable(Dir::VERTICAL, Size(100, 400));
    // makeTable has already laid the cells out in the default order, hence the second reload.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    // Short content rests at the top of the view.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 250));
    // Positions count from the bottom of the content: three cells of 50 make 150, so the first
    // lies at 100 and the last at 0.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 100));
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(0, 0));
}

TEST_F(TableViewTest, ReloadAsksAgainAndKeepsTheOffsetInside) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    // This is the far end for 20 cells. With 5 cells the content is 500 wide and the limit becomes
    // 300 - 500 = -200, so the reload has to pull the offset back.
    table->setContentOffset(Vec2(-1700, 0));
    data.count = 5;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(-200, 0));
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Vec2(400, 0));
    // An empty table must also drop the cells it showed before.
    data.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getCellsInView().empty());
}

TEST_F(TableViewTest, OffsetLimitsAndAnimatedOffset) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    // 300 - 2000 = -1700.
    EXPECT_EQ(table->minContainerOffset(), Vec2(-1700, 0));
    EXPECT_EQ(table->maxContainerOffset(), Vec2(0, 0));
    table->setBounceable(false);
    // Far beyond the limit; with bouncing off the offset is cut to -1700 at once.
    table->setContentOffset(Vec2(-5000, 0));
    EXPECT_EQ(table->getContentOffset(), Vec2(-1700, 0));

    // Half a second takes 30 frames of 1/60 s: the target is not reached after 29 and is met
    // exactly after one more.
    table->setContentOffsetInDuration(Vec2(-100, 0), 0.5);
    EXPECT_TRUE(table->isMoving());
    // The glide is an action on the container, not on the table.
    EXPECT_EQ(table->getContainer()->getNumberOfRunningActions(), 1u);
    frames(29);
    EXPECT_NE(table->getContentOffset(), Vec2(-100, 0));
    frames(1);
    EXPECT_EQ(table->getContentOffset(), Vec2(-100, 0));
    EXPECT_FALSE(table->isMoving());
}

TEST_F(TableViewTest, AThrownRowKeepsMovingThenSlowsDownAndStops) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    drag(Vec2(350, 120), Vec2(250, 120), 5);  // 20 points a frame
    float released = table->getContentOffset().x;
    EXPECT_TRUE(table->isDecelerating());
    std::vector<float> steps;
    // The cap of 200 frames ends the loop even if the table never stops; the check after it then
    // fails.
    for (int i = 0; i < 200 && table->isDecelerating(); ++i) {
        float before = table->getContentOffset().x;
        frames(1);
        // The content moves left, so before minus after is positive.
        steps.push_back(before - table->getContentOffset().x);
    }
    EXPECT_FALSE(table->isDecelerating());
    ASSERT_GT(steps.size(), 10u);
    // The first step after release is slightly shorter than the 20 points a frame of the drag.
    EXPECT_NEAR(steps.front(), 19.0f, 0.5f);
    // No step may be longer than the one before it; the small margin absorbs float rounding.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1] + 1e-4f);
    // The throw must carry the row over 200 points further without passing the far limit.
    EXPECT_LT(table->getContentOffset().x, released - 200);
    EXPECT_GE(table->getContentOffset().x, table->minContainerOffset().x);
}

TEST_F(TableViewTest, ARowPushedPastItsStartBouncesBackOrStopsAtTheLimit) {
    for (bool bounce : {true, false}) {
        // The test's own SetUp ran only once, so each pass starts over with a new scene.
        director()->reset();
        SetUp();
        TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
        table->setBounceable(bounce);
        touch(Code::BEGAN, 150, 120);
        touch(Code::MOVED, 200, 120);
        touch(Code::MOVED, 250, 120);
        // The finger has gone 100 points right from offset 0. A positive offset means the
        // content's start has been pulled into the view.
        if (bounce) {
            EXPECT_GT(table->getContentOffset().x, 0) << "bounce";
        } else {
            EXPECT_EQ(table->getContentOffset().x, 0) << "no bounce";
        }
        director()->mainLoop();
        frames(12);  // hold still, so nothing is thrown
        touch(Code::ENDED, 250, 120);
        // Time for the bounce to return to exactly 0; without bouncing the offset has stayed
        // there.
        frames(20);
        EXPECT_EQ(table->getContentOffset(), Vec2(0, 0)) << bounce;
    }
}

TEST_F(TableViewTest, WithTheScrollSwitchOffMovesNeitherScrollNorReport) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    table->setDragOutEnabled(true);
    table->setScrollEnabled(false);
    // Reports made while the table was set up are left out of the comparison.
    int scrolls = data.scrolls;
    drag(Vec2(350, 120), Vec2(150, 120), 10);
    frames(30);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(data.scrolls, scrolls);
    // World x 350 is 250 into the view, on cell 2. A move of 200 points is no tap, and with
    // scrolling off it starts no drag-out here either.
    EXPECT_EQ(data.events, (std::vector<std::string>{"began 2", "ended 2"}));
}

TEST_F(TableViewTest, TapsAndDragsReportInOrder) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    touch(Code::BEGAN, 250, 120);
    touch(Code::MOVED, 253, 121);  // within the tap tolerance
    touch(Code::ENDED, 253, 121);
    // The end is reported before the tap.
    EXPECT_EQ(data.events, (std::vector<std::string>{"began 1", "ended 1", "tap 1"}));
    EXPECT_FALSE(table->isTouchMoved());

    data.events.clear();
    // Ten points exceed the tolerance, so no tap follows the end. The moved flag can still be read
    // after the touch is over.
    drag(Vec2(250, 120), Vec2(240, 120), 2);
    EXPECT_TRUE(table->isTouchMoved());
    EXPECT_EQ(data.events, (std::vector<std::string>{"began 1", "ended 1"}));

    // Outside the view nothing is claimed.
    data.events.clear();
    // The table begins at x 100, so this touch is left of it.
    touch(Code::BEGAN, 50, 120);
    touch(Code::ENDED, 50, 120);
    EXPECT_TRUE(data.events.empty());
}

TEST_F(TableViewTest, HorizontalDragOutStartsOnTheFirstMove) {
    TableView* table = makeTable(Dir::HORIZONTAL, Size(300, 50));
    table->setDragOutEnabled(true);
    touch(Code::BEGAN, 150, 120);
    // Half a point in x and one in y are already enough to start it.
    touch(Code::MOVED, 150.5f, 121);
    touch(Code::MOVED, 300, 300);
    touch(Code::MOVED, 320, 300);
    EXPECT_TRUE(table->isDragOutBegun());
    touch(Code::ENDED, 320, 300);
    // The first move gives only dragBegin and the two later ones a dragMove each. They keep naming
    // cell 0 although the finger has left it.
    EXPECT_EQ(data.events,
              (std::vector<std::string>{"began 0", "dragBegin 0", "dragMove 0", "dragMove 0", "dragEnd 0", "ended 0"}));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(table->isDragOutBegun());
}

TEST_F(TableViewTest, VerticalDragOutNeedsMoreThan50InXAndLessThan50InY) {
    // The finger's way from the start point, and whether it must begin a drag-out.
    struct Case {
        Vec2 move;
        bool dragOut;
    };
    // Both limits are exclusive: 51 in x passes and 50 does not, 49 in y passes and 50 does not.
    // The sign does not matter, as -60 and 49 show.
    const Case cases[] = {{{51, 0}, true},   {{-60, 49}, true}, {{50, 0}, false},
                          {{40, 10}, false}, {{80, 50}, false}, {{80, -60}, false}};
    for (const Case& c : cases) {
        director()->reset();
        SetUp();
        data.events.clear();
        TableView* table = makeTable(Dir::VERTICAL, Size(100, 300));
        table->setDragOutEnabled(true);
        // 120 above the bottom of the view, which is cell 2 (100 to 150) in the default fill
        // order.
        Vec2 start(150, 220);
        touch(Code::BEGAN, start.x, start.y);
        touch(Code::MOVED, start.x + c.move.x, start.y + c.move.y);
        EXPECT_EQ(table->isDragOutBegun(), c.dragOut) << c.move.x << "," << c.move.y;
        touch(Code::ENDED, start.x + c.move.x, start.y + c.move.y);
        bool reported = std::find(data.events.begin(), data.events.end(), "dragEnd 2") != data.events.end();
        EXPECT_EQ(reported, c.dragOut) << c.move.x << "," << c.move.y;
    }
}

TEST_F(TableViewTest, OwnerCanMarkADragOutFromALongPress) {
    TableView* table = makeTable(Dir::VERTICAL, Size(100, 300));
    table->setDragOutEnabled(true);
    touch(Code::BEGAN, 150, 220);
    // Marked between the touch's start and its first move. The log therefore has no dragBegin, and
    // a purely vertical move of 40 points, which would not start a drag-out by itself, is reported
    // as a dragMove instead of scrolling.
    table->markDragOutBegun();
    touch(Code::MOVED, 150, 260);
    touch(Code::ENDED, 150, 260);
    EXPECT_EQ(data.events, (std::vector<std::string>{"began 2", "dragMove 2", "dragEnd 2", "ended 2"}));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
}

TEST_F(TableViewTest, OneWideCellAsksTheCountOnEveryScrollStep) {
    data.count = 1;
    // One cell of 3000 in a view of 1024 leaves 1976 points to scroll without the cell ever
    // leaving the view.
    data.cell = Size(3000, 768);
    TableView* table = makeTable(Dir::HORIZONTAL, Size(1024, 768));
    table->setPosition(0, 0);
    table->setBounceable(false);
    // Both counters are read after the setup, so only queries and scrolls from the drag on are
    // compared.
    int queriesBefore = data.countQueries;
    int scrollsBefore = data.scrolls;
    // 400 points left in 20 moves of 20. These give at most 20 steps, so a count above 25 needs
    // the inertia too.
    drag(Vec2(900, 300), Vec2(500, 300), 20);
    frames(60);
    int steps = data.scrolls - scrollsBefore;
    EXPECT_GT(steps, 25);  // the drag and the inertia after it
    // Exactly one count query for each reported scroll step, even though the same cell stays in
    // view.
    EXPECT_EQ(data.countQueries - queriesBefore, steps);
    EXPECT_EQ(table->getCellsInView().size(), 1u);
    EXPECT_LT(table->getContentOffset().x, -400);
}

}  // namespace
}  // namespace engine::testing
