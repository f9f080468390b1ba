// What a table view tells its owner about touches on its cells and drag-outs.
#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;
class Touch;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch began on the cell.
    virtual void tableCellTouchBegan(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // A touch that began on the cell ended (or was cancelled), whatever happened in between.
    virtual void tableCellTouchEnded(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // A tap: the touch began and ended on the cell, the content did not follow the finger and
    // no drag-out took place. Comes after tableCellTouchEnded.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // Drag-out of a cell: its start, each later move, and its end.
    virtual void scrollOnTouchBegin(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    virtual void scrollOnTouchMoved(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    virtual void scrollOnTouchEnd(TableView* table, TableViewCell* cell, Touch* touch) {
        (void)table, (void)cell, (void)touch;
    }
    // The cell left the view and waits for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

}  // namespace engine
