// A running scene with a table view over recorded data-source and delegate calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine::testing {

// Serves as data source and delegate of the same table. A test changes count or cell before a
// reloadData, then compares the counters and the event log; the default 20 cells of width 100 make
// a content 2000 wide.
class RecordingTable : public TableViewDataSource, public TableViewDelegate {
public:
    ptrdiff_t count = 20;
    Size cell{100, 50};
    int countQueries = 0;
    int cellsMade = 0;
    int cellsReused = 0;
    int scrolls = 0;
    std::vector<std::string> events;

    // Counted because the table may ask at any time, and one test compares these queries with the
    // scroll reports.
    ptrdiff_t numberOfCellsInTableView(TableView*) override {
        ++countQueries;
        return count;
    }
    Size tableCellSizeForIndex(TableView*, ptrdiff_t) override { return cell; }
    // Tries the table's spare cells before making one, so cellsMade plus cellsReused is the number
    // of cells the table has asked for.
    TableViewCell* tableCellAtIndex(TableView* table, ptrdiff_t) override {
        if (TableViewCell* reused = table->dequeueCell()) {
            ++cellsReused;
            return reused;
        }
        ++cellsMade;
        return TableViewCell::create();
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void tableCellTouchBegan(TableView*, TableViewCell* c, Touch*) override { record("began", c); }
    void tableCellTouchEnded(TableView*, TableViewCell* c, Touch*) override { record("ended", c); }
    void tableCellTouched(TableView*, TableViewCell* c, Touch*) override { record("tap", c); }
    void scrollOnTouchBegin(TableView*, TableViewCell* c, Touch*) override { record("dragBegin", c); }
    void scrollOnTouchMoved(TableView*, TableViewCell* c, Touch*) override { record("dragMove", c); }
    void scrollOnTouchEnd(TableView*, TableViewCell* c, Touch*) override { record("dragEnd", c); }

private:
    // Adds one line such as "began 2". A call without a cell is logged with -2 instead of reading
    // through null.
    void record(const char* what, TableViewCell* c) {
        events.push_back(std::string(what) + " " + std::to_string(c ? c->getIdx() : -2));
    }
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop();
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }

    // The data source, direction, delegate and parent are all set before the reload. With the
    // table at (100, 100) and its offset at 0, a touch at world x 250 lies 150 into a horizontal
    // table, on cell 1.
    TableView* makeTable(ScrollView::Direction direction, const Size& view) {
        TableView* table = TableView::create(&data, view);
        table->setDirection(direction);
        table->setTableDelegate(&data);
        table->setPosition(100, 100);
        scene->addChild(table);
        table->reloadData();
        return table;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director()->mainLoop();
    }
    // Each touch takes a frame of its own, so the distance between two calls is also the speed in
    // points a frame.
    void touch(EventTouch::EventCode code, float x, float y) {
        director()->queueTouch(code, Vec2(x, y));
        director()->mainLoop();
    }
    // Down at the start, one move a frame along the line, up at the end.
    void drag(Vec2 from, Vec2 to, int steps) {
        touch(EventTouch::EventCode::BEGAN, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being an integer one, which would give 0 until the
            // last step. At i == steps the point is exactly the end.
            Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            touch(EventTouch::EventCode::MOVED, p.x, p.y);
        }
        touch(EventTouch::EventCode::ENDED, to.x, to.y);
    }

    Scene* scene = nullptr;
    RecordingTable data;
};

}  // namespace engine::testing
