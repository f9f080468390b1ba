// What a table view asks of its owner: how many cells, how big, and the cell for an index.
#pragma once

#include <cstddef>

#include "engine/base/Size.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Asked on every reload and every scroll step.
    virtual ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
    // The size of one cell; by default every cell has the size of cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ptrdiff_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    // A cell showing idx: a reused one from TableView::dequeueCell, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ptrdiff_t idx) = 0;
};

}  // namespace engine
