// The scrolling row of an item list: owns the table view and answers it for the icon cells.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class GameListIconMediator;

class ListMediator : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static ListMediator* create();
    ~ListMediator() override;
    void onExit() override;

    // Fills the row with the cells, horizontal unless vertical, in a view of the given size.
    void setListView(const std::vector<GameListIconMediator*>& icons, bool vertical, const engine::Size& size,
                     bool dragOut);

    // Row slides: to its start or from its start to its end, in the given time.
    void runSlideEnd();
    void runStartSlideEnd(float duration);
    void runEndSlideStart();
    engine::Vec2 getListMinContentOffset() const;
    engine::Vec2 getListMaxContentOffset() const;
    engine::Size getIconSize(ptrdiff_t position) const;
    // Takes the icon cell out of the row and its table cell; the ones after it move up a position.
    // The row shows the gap until the table view is reloaded.
    void removeIcon(size_t position);

    engine::TableView* getTableView() const { return tableView; }
    const std::vector<engine::RefPtr<GameListIconMediator>>& getIcons() const { return icons; }
    bool isVertical() const { return vertical; }

    // Data source.
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    // Delegate.
    void tableCellTouchBegan(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void tableCellTouchEnded(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchBegin(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchMoved(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;
    void scrollOnTouchEnd(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) override;

    const char* getKindName() const override { return "ListMediator"; }

    // The time of the opening slide.
    static constexpr float kSlideTime = 0.5f;

private:
    GameListIconMediator* iconOf(engine::TableViewCell* cell) const;
    bool mayForwardTouch() const;

    std::vector<engine::RefPtr<GameListIconMediator>> icons;
    bool vertical = false;
    bool dragOut = false;
    engine::TableView* tableView = nullptr;
};
