// A scroll view of cells in one row or column, asked from a data source and reused as it scrolls;
// with a drag-out switch that lets a finger pull a cell out of the list instead of scrolling.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Vertical drag-out: the finger must travel more than this in x while less than this in y.
    static constexpr float kDragOutDistance = 50.0f;

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    TableView();
    ~TableView() override;
    using ScrollView::init;
    bool init(TableViewDataSource* dataSource, const Size& viewSize);
    const char* getKindName() const override { return "TableView"; }

    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDataSource(TableViewDataSource* dataSource) { _dataSource = dataSource; }
    // Also the scroll view's delegate.
    TableViewDelegate* getTableDelegate() const { return _tableDelegate; }
    void setTableDelegate(TableViewDelegate* delegate);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }
    void setVerticalFillOrder(VerticalFillOrder order);
    // Horizontal or vertical; a table view scrolls along one axis.
    void setDirection(Direction direction) override;

    // Asks the data source again for everything and shows the cells now in view.
    void reloadData();
    // The cell shown for idx, or null when it is not in view.
    TableViewCell* cellAtIndex(ptrdiff_t idx) const;
    // A cell that left the view, for the data source to fill again; null when there is none.
    TableViewCell* dequeueCell();
    // Asks the data source for the cell of idx again.
    void updateCellAtIndex(ptrdiff_t idx);
    // The cell index at a point of the container, or -1.
    ptrdiff_t indexFromOffset(const Vec2& containerPoint) const;
    // Where cell idx sits in the container (its bottom-left corner).
    Vec2 offsetFromIndex(ptrdiff_t idx) const;
    const std::vector<TableViewCell*>& getCellsInView() const { return _cellsUsed; }
    size_t getReusableCellCount() const { return _cellsFreed.size(); }

    // The drag-out switch: on, a finger that began on a cell can pull it out of the list.
    bool isDragOutEnabled() const { return _dragOutEnabled; }
    void setDragOutEnabled(bool enabled) { _dragOutEnabled = enabled; }
    // A drag-out is under way: moves and the end go to the delegate instead of scrolling.
    bool isDragOutBegun() const { return _dragOutBegun; }
    // Starts a drag-out from the owner's side (a long press); no scrollOnTouchBegin is sent.
    void markDragOutBegun();
    // The cell the current touch began on, or null.
    TableViewCell* getTouchedCell() const { return _touchedCell.get(); }

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onScrolled() override;

private:
    bool shouldStartDragOut(Touch* touch) const;
    void finishTouch(Touch* touch, bool allowTap);
    void updateCellPositions(ptrdiff_t count);
    void updateContainerSize();
    Size cellSize(ptrdiff_t idx) const;
    float runningLength() const;
    // Distance along the scrolling axis from the content's start (left or top).
    float distanceFromStart(const Vec2& containerPoint) const;
    ptrdiff_t indexAtDistance(float distance) const;
    void placeCell(TableViewCell* cell, ptrdiff_t idx);
    void recycleCell(TableViewCell* cell);
    void showVisibleCells(ptrdiff_t count);

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::BOTTOM_UP;
    // Start of each cell along the axis, and the total at the end.
    std::vector<float> _cellPositions;
    std::vector<TableViewCell*> _cellsUsed;
    std::vector<TableViewCell*> _cellsFreed;
    bool _dragOutEnabled = false;
    bool _dragOutBegun = false;
    bool _updatingCells = false;
    RefPtr<TableViewCell> _touchedCell;
};

}  // namespace engine
