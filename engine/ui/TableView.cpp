/*
 * Shows a long row or column while keeping only the cells that cross the window in the container.
 * An offset change leads to onScrolled, which recycles cells outside the window and asks the data
 * source for missing ones. Cells pass between _cellsUsed and _cellsFreed, and the latter holds one
 * retain on each. Positions must be computed before the container is resized, and both before
 * cells are placed, since placement reads them. A touch stays tied to the cell it began on and
 * ends as a scroll, a drag-out or a tap.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return createAutoreleased<TableView>(dataSource, viewSize);
}

TableView::TableView() { _direction = Direction::VERTICAL; }

// Freed cells still carry the retain taken in recycleCell, so it is given back here; cells in use
// belong to the container and need no release.
TableView::~TableView() {
    for (TableViewCell* cell : _cellsFreed) {
        cell->release();
    }
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!ScrollView::init(viewSize, nullptr)) {
        return false;
    }
    _dataSource = dataSource;
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    _tableDelegate = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_fillOrder != order) {
        _fillOrder = order;
        if (!_cellsUsed.empty()) {
            reloadData();
        }
    }
}

// NONE and BOTH become VERTICAL. Positions and container size are not rebuilt here; reloadData
// does that.
void TableView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
}

void TableView::reloadData() {
    std::vector<TableViewCell*> used = _cellsUsed;
    for (TableViewCell* cell : used) {
        recycleCell(cell);
    }
    ptrdiff_t count = _dataSource ? std::max<ptrdiff_t>(0, _dataSource->numberOfCellsInTableView(this)) : 0;
    // Positions are empty only before the first layout; afterwards they hold at least the total,
    // even for zero cells. A later reload therefore keeps its offset.
    bool first = _cellPositions.empty();
    updateCellPositions(count);
    updateContainerSize();
    Vec2 offset = getContentOffset();
    if (first) {
        bool topDown = _direction == Direction::VERTICAL && _fillOrder == VerticalFillOrder::TOP_DOWN;
        offset = topDown ? Vec2(0, minContainerOffset().y) : Vec2::ZERO;
    }
    // A shorter list can leave the old offset past the limits, hence the clamp. The window emptied
    // above is filled again through onScrolled, which follows this call.
    applyContentOffset(clampOffset(offset));
}

TableViewCell* TableView::cellAtIndex(ptrdiff_t idx) const {
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() == idx) {
            return cell;
        }
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) {
        return nullptr;
    }
    TableViewCell* cell = _cellsFreed.front();
    _cellsFreed.erase(_cellsFreed.begin());
    // The list's retain passes to the autorelease pool, so the caller must place or retain the
    // cell before the pool drains.
    cell->autorelease();
    return cell;
}

void TableView::updateCellAtIndex(ptrdiff_t idx) {
    if (!_dataSource || idx < 0 || idx + 1 >= static_cast<ptrdiff_t>(_cellPositions.size())) {
        return;
    }
    if (TableViewCell* old = cellAtIndex(idx)) {
        // Recycled before the data source is asked, so dequeueCell can already offer this cell
        // again.
        recycleCell(old);
    }
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        return;
    }
    placeCell(cell, idx);
}

void TableView::placeCell(TableViewCell* cell, ptrdiff_t idx) {
    // A data source may hand back a cell still in view under another index.
    auto used = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (used != _cellsUsed.end()) {
        _cellsUsed.erase(used);
    }
    // A cell the source took back without dequeueCell still has the freed list's retain; left in
    // that list, it could be handed out again while in view.
    auto freed = std::find(_cellsFreed.begin(), _cellsFreed.end(), cell);
    if (freed != _cellsFreed.end()) {
        _cellsFreed.erase(freed);
        cell->autorelease();
    }
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != _container) {
        if (cell->getParent()) {
            cell->retain();
            cell->removeFromParentAndCleanup(false);
            cell->autorelease();
        }
        _container->addChild(cell);
    }
    _cellsUsed.push_back(cell);
}

void TableView::recycleCell(TableViewCell* cell) {
    auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it == _cellsUsed.end()) {
        return;
    }
    _cellsUsed.erase(it);
    // The delegate hears of it before the reset, while the cell still has its index and its place
    // in the container.
    if (_tableDelegate) {
        _tableDelegate->tableCellWillRecycle(this, cell);
    }
    // Must come before removeChild, which may drop the last other reference.
    cell->retain();
    _cellsFreed.push_back(cell);
    if (cell->getParent() == _container) {
        _container->removeChild(cell, false);
    }
    cell->reset();
}

Size TableView::cellSize(ptrdiff_t idx) const {
    return _dataSource->tableCellSizeForIndex(const_cast<TableView*>(this), idx);
}

// Sizes 40, 60 and 50 give 0, 40, 100, 150. A negative size counts as 0, so the positions never
// decrease, as the binary search in indexAtDistance requires.
void TableView::updateCellPositions(ptrdiff_t count) {
    _cellPositions.assign(static_cast<size_t>(count) + 1, 0.0f);
    bool horizontal = _direction == Direction::HORIZONTAL;
    float position = 0;
    for (ptrdiff_t i = 0; i < count; ++i) {
        _cellPositions[static_cast<size_t>(i)] = position;
        Size size = cellSize(i);
        position += std::max(0.0f, horizontal ? size.width : size.height);
    }
    _cellPositions[static_cast<size_t>(count)] = position;
}

float TableView::runningLength() const { return _cellPositions.empty() ? 0.0f : _cellPositions.back(); }

void TableView::updateContainerSize() {
    Size view = getViewSize();
    if (_direction == Direction::HORIZONTAL) {
        setContainerSize(Size(runningLength(), view.height));
    } else {
        setContainerSize(Size(view.width, runningLength()));
    }
}

Vec2 TableView::offsetFromIndex(ptrdiff_t idx) const {
    if (idx < 0 || idx + 1 >= static_cast<ptrdiff_t>(_cellPositions.size())) {
        return Vec2::ZERO;
    }
    size_t i = static_cast<size_t>(idx);
    if (_direction == Direction::HORIZONTAL) {
        return Vec2(_cellPositions[i], 0);
    }
    if (_fillOrder == VerticalFillOrder::TOP_DOWN) {
        // Here y grows upwards, so the cell's far end marks its bottom edge. With 150 in total and
        // a first cell of 40, that cell sits at 150 - 40 = 110.
        return Vec2(0, getContainerSize().height - _cellPositions[i + 1]);
    }
    return Vec2(0, _cellPositions[i]);
}

float TableView::distanceFromStart(const Vec2& containerPoint) const {
    if (_direction == Direction::HORIZONTAL) {
        return containerPoint.x;
    }
    if (_fillOrder == VerticalFillOrder::TOP_DOWN) {
        return getContainerSize().height - containerPoint.y;
    }
    return containerPoint.y;
}

ptrdiff_t TableView::indexAtDistance(float distance) const {
    if (_cellPositions.size() < 2) {
        return -1;
    }
    // Finds the first position above the distance and steps back one. With 0, 40, 100, 150 a
    // distance of 40 gives 1. A distance of 200 would give 3 and is held to 2; a negative one is
    // held to 0.
    auto it = std::upper_bound(_cellPositions.begin(), _cellPositions.end(), distance);
    ptrdiff_t idx = (it - _cellPositions.begin()) - 1;
    ptrdiff_t last = static_cast<ptrdiff_t>(_cellPositions.size()) - 2;
    return std::max<ptrdiff_t>(0, std::min(idx, last));
}

ptrdiff_t TableView::indexFromOffset(const Vec2& containerPoint) const {
    float distance = distanceFromStart(containerPoint);
    if (distance < 0 || distance >= runningLength()) {
        return -1;
    }
    return indexAtDistance(distance);
}

void TableView::showVisibleCells(ptrdiff_t count) {
    Vec2 offset = getContentOffset();
    Size view = getViewSize();
    bool horizontal = _direction == Direction::HORIZONTAL;
    // The visible window in container coordinates, as distances from the content's start.
    float low = horizontal ? -offset.x : -offset.y;
    float high = low + (horizontal ? view.width : view.height);
    float start = distanceFromStart(horizontal ? Vec2(low, 0) : Vec2(0, low));
    float end = distanceFromStart(horizontal ? Vec2(high, 0) : Vec2(0, high));
    if (start > end) {
        std::swap(start, end);
    }
    ptrdiff_t first = indexAtDistance(start);
    // Steps just short of the end, so a cell that starts exactly at the window's edge is left out:
    // if cell 2 starts at 100, an end of 100 yields cell 1.
    ptrdiff_t last = indexAtDistance(std::nextafter(end, start));
    std::vector<TableViewCell*> used = _cellsUsed;
    for (TableViewCell* cell : used) {
        ptrdiff_t idx = cell->getIdx();
        if (idx < first || idx > last || idx >= count) {
            recycleCell(cell);
        }
    }
    for (ptrdiff_t idx = first; idx <= last && idx < count; ++idx) {
        if (!cellAtIndex(idx)) {
            updateCellAtIndex(idx);
        }
    }
}

void TableView::onScrolled() {
    // Source and delegate calls below may change the offset; the flag makes the nested call return
    // instead of altering the cell lists in mid-loop.
    if (!_dataSource || _updatingCells) {
        return;
    }
    _updatingCells = true;
    ptrdiff_t count = std::max<ptrdiff_t>(0, _dataSource->numberOfCellsInTableView(this));
    if (count + 1 != static_cast<ptrdiff_t>(_cellPositions.size())) {
        // The data changed without a reload: lay the cells out again rather than index past the end.
        updateCellPositions(count);
        updateContainerSize();
    }
    if (count > 0) {
        showVisibleCells(count);
    } else {
        std::vector<TableViewCell*> used = _cellsUsed;
        for (TableViewCell* cell : used)
            recycleCell(cell);
    }
    _updatingCells = false;
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    _dragOutBegun = false;
    ptrdiff_t idx = indexFromOffset(_container->convertToNodeSpace(touch->getLocation()));
    // Held by reference so that the cell outlives recycling or a reload during the touch.
    _touchedCell.reset(idx >= 0 ? cellAtIndex(idx) : nullptr);
    if (_touchedCell && _tableDelegate) {
        _tableDelegate->tableCellTouchBegan(this, _touchedCell.get(), touch);
    }
    return true;
}

// Along a row the first move is enough. In a column, travel of (60, 20) starts a drag-out and (60,
// 55) does not.
bool TableView::shouldStartDragOut(Touch* touch) const {
    if (_direction == Direction::HORIZONTAL) {
        return true;
    }
    Vec2 travelled = touch->getLocation() - _touchStart;
    return std::fabs(travelled.x) > kDragOutDistance && std::fabs(travelled.y) < kDragOutDistance;
}

void TableView::markDragOutBegun() {
    if (!_touchedCell) {
        return;
    }
    // finishTouch skips releaseFinger for a drag-out, so the drag flag and any motion have to end
    // here.
    _dragOutBegun = true;
    _dragging = false;
    stopScrolling();
}

void TableView::onTouchMoved(Touch* touch) {
    if (!_scrollEnabled) {
        return;
    }
    if (_dragOutBegun) {
        if (_tableDelegate)
            _tableDelegate->scrollOnTouchMoved(this, _touchedCell.get(), touch);
        return;
    }
    if (_dragOutEnabled && _touchedCell && shouldStartDragOut(touch)) {
        markDragOutBegun();
        if (_tableDelegate)
            _tableDelegate->scrollOnTouchBegin(this, _touchedCell.get(), touch);
        return;
    }
    ScrollView::onTouchMoved(touch);
}

void TableView::onTouchEnded(Touch* touch) { finishTouch(touch, true); }

void TableView::onTouchCancelled(Touch* touch) { finishTouch(touch, false); }

void TableView::finishTouch(Touch* touch, bool allowTap) {
    // Local references, because a delegate call may drop the cell or the table. The members are
    // cleared before those calls, so callbacks see no touch in progress.
    RefPtr<TableViewCell> cell = _touchedCell;
    RefPtr<TableView> keepAlive(this);
    bool wasDragOut = _dragOutBegun;
    _dragOutBegun = false;
    _touchedCell.reset();
    if (wasDragOut) {
        if (_tableDelegate)
            _tableDelegate->scrollOnTouchEnd(this, cell.get(), touch);
    } else {
        releaseFinger();
    }
    if (!cell || !_tableDelegate) {
        return;
    }
    _tableDelegate->tableCellTouchEnded(this, cell.get(), touch);
    if (!allowTap || wasDragOut || _touchMoved || !containsWorldPoint(touch->getLocation())) {
        return;
    }
    ptrdiff_t idx = indexFromOffset(_container->convertToNodeSpace(touch->getLocation()));
    // The cell is looked up anew and the delegate tested again, since tableCellTouchEnded may have
    // reloaded the table or cleared the delegate.
    if (idx >= 0 && cellAtIndex(idx) == cell.get() && _tableDelegate) {
        _tableDelegate->tableCellTouched(this, cell.get(), touch);
    }
}

}  // namespace engine
