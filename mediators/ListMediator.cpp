/*
 * Feeds a table view from a vector of ready-made icon cells and passes the table's touches on to
 * the matching icon. setListView has to run first: it stores the cells, creates the view with this
 * object as data source and delegate, and loads it, after which the table asks back for count,
 * sizes and cells. The icons vector holds a reference to each icon, so an icon survives when its
 * table cell is emptied and used again.
 */
#include "mediators/ListMediator.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/ui/TableViewCell.h"
#include "mediators/GameListIconMediator.h"
#include "state/GameOther.h"

namespace {

constexpr float kSmallestCell = 100;

}  // namespace

ListMediator* ListMediator::create() { return engine::createAutoreleased<ListMediator>(); }

ListMediator::~ListMediator() {
    // The table view is a child and is released only by the base class, after this part of the
    // object has ended. Its pointers back to the list are cut first so that it can't call into a
    // half-destroyed object.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setTableDelegate(nullptr);
    }
}

// The extra references of the cells go when the list leaves the stage.
void ListMediator::onExit() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setTableDelegate(nullptr);
    }
    // From here on the count is 0 and iconOf finds nothing, so the row stays empty until
    // setListView is called again.
    icons.clear();
    engine::Layer::onExit();
}

void ListMediator::setListView(const std::vector<GameListIconMediator*>& cells, bool isVertical,
                               const engine::Size& size, bool withDragOut) {
    // Icons, direction and size are stored before the table view is made, because getIconSize
    // reads all three as soon as the table asks for its cells.
    icons.assign(cells.begin(), cells.end());
    vertical = isVertical;
    dragOut = withDragOut;
    setContentSize(size);
    tableView = engine::TableView::create(this, size);
    tableView->setDirection(vertical ? engine::ScrollView::Direction::VERTICAL
                                     : engine::ScrollView::Direction::HORIZONTAL);
    tableView->setTableDelegate(this);
    tableView->setDragOutEnabled(dragOut);
    addChild(tableView);
    tableView->reloadData();
}

engine::Vec2 ListMediator::getListMinContentOffset() const {
    return tableView ? tableView->minContainerOffset() : engine::Vec2::ZERO;
}

engine::Vec2 ListMediator::getListMaxContentOffset() const {
    return tableView ? tableView->maxContainerOffset() : engine::Vec2::ZERO;
}

void ListMediator::runSlideEnd() {
    if (tableView) {
        tableView->setContentOffset(getListMaxContentOffset());
    }
}

void ListMediator::runStartSlideEnd(float duration) {
    if (!tableView) {
        return;
    }
    // The jump to the maximum offset comes first so that the slide has the same starting point
    // wherever the row stood before.
    tableView->setContentOffset(getListMaxContentOffset());
    tableView->setContentOffsetInDuration(getListMinContentOffset(), duration);
}

void ListMediator::runEndSlideStart() { runStartSlideEnd(kSlideTime); }

engine::Size ListMediator::getIconSize(ptrdiff_t position) const {
    const float height = getContentSize().height;
    // The position is signed, so a negative one is caught here before the cast below could turn it
    // into a huge index. Positions outside the row get the smallest width and the full height.
    if (position < 0 || position >= static_cast<ptrdiff_t>(icons.size())) {
        return engine::Size(kSmallestCell, height);
    }
    engine::Sprite* icon = icons[static_cast<size_t>(position)]->getIcon();
    const float width = icon ? icon->getContentSize().width * icon->getScaleX() : 0;
    if (vertical) {
        return engine::Size(getContentSize().width, std::max(kSmallestCell, width));
    }
    // Narrow icons still get a cell of 100: one 160 wide at scale 0.5 measures 80 and is raised to
    // 100. A cell without an icon counts as width 0 and ends at 100 too.
    return engine::Size(std::max(kSmallestCell, width), height);
}

void ListMediator::removeIcon(size_t position) {
    if (position >= icons.size()) {
        return;
    }
    // The icon leaves its table cell while the vector still holds it; the erase then drops that
    // reference.
    icons[position]->removeFromParent();
    icons.erase(icons.begin() + static_cast<ptrdiff_t>(position));
    // The number of an icon must match its place in the vector. Taking out position 2 of five
    // turns the old 3 and 4 into 2 and 3.
    for (size_t i = position; i < icons.size(); ++i) {
        icons[i]->setnum(static_cast<int>(i));
    }
}

ptrdiff_t ListMediator::numberOfCellsInTableView(engine::TableView*) { return static_cast<ptrdiff_t>(icons.size()); }

engine::Size ListMediator::tableCellSizeForIndex(engine::TableView*, ptrdiff_t idx) { return getIconSize(idx); }

engine::TableViewCell* ListMediator::tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
    }
    // A reused cell may still carry the icon of another position, so it is emptied before the
    // index is even checked.
    cell->removeAllChildren();
    if (idx < 0 || idx >= static_cast<ptrdiff_t>(icons.size())) {
        return cell;
    }
    GameListIconMediator* icon = icons[static_cast<size_t>(idx)].get();
    const engine::Size size = getIconSize(idx);
    // The icon may still hang in the table cell that showed it last, and a node can have only one
    // parent.
    if (icon->getParent() != cell) {
        icon->removeFromParent();
        cell->addChild(icon);
    }
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // A tint left on the icon sprite is taken back to white whenever the table asks for this cell.
    if (engine::Node* sprite = icon->getChildByTag(ListIconMediator::kTagIcon)) {
        sprite->setColor(engine::Color3B(255, 255, 255));
    }
    return cell;
}

// Goes from table cell to icon through the cell's index. No cell, or an index outside the row,
// gives null, and the touch handlers then do nothing. Until a reload, a table cell can carry an
// index past the end of a shortened row.
GameListIconMediator* ListMediator::iconOf(engine::TableViewCell* cell) const {
    if (!cell) {
        return nullptr;
    }
    const ptrdiff_t idx = cell->getIdx();
    if (idx < 0 || idx >= static_cast<ptrdiff_t>(icons.size())) {
        return nullptr;
    }
    return icons[static_cast<size_t>(idx)].get();
}

// In a row that lets icons be pulled out, a new touch is passed on only while no node is recorded
// as being touched. Other rows pass it on regardless.
bool ListMediator::mayForwardTouch() const { return !dragOut || !GameOther::listTouchingNode; }

void ListMediator::tableCellTouchBegan(engine::TableView*, engine::TableViewCell* cell, engine::Touch* touch) {
    GameListIconMediator* icon = iconOf(cell);
    if (icon && mayForwardTouch()) {
        icon->onCellTouchBegan(touch);
    }
}

void ListMediator::tableCellTouchEnded(engine::TableView* table, engine::TableViewCell* cell, engine::Touch* touch) {
    GameListIconMediator* icon = iconOf(cell);
    if (!icon) {
        return;
    }
    // The end of a touch is passed on without asking mayForwardTouch, since by then
    // listTouchingNode may be set by this very touch.
    icon->onCellTouchEnded(touch);
    // No tap follows a touch that moved the row: the icon is let go here.
    if (table->isTouchMoved() && !table->isDragOutBegun()) {
        icon->releaseTouch();
    }
}

void ListMediator::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, engine::Touch*) {
    if (GameListIconMediator* icon = iconOf(cell)) {
        // The icon learns both whether the row allows pulling out and whether the touch moved, and
        // decides itself what the tap means.
        icon->onClick(dragOut, table->isTouchMoved());
    }
}

void ListMediator::scrollOnTouchBegin(engine::TableView*, engine::TableViewCell* cell, engine::Touch* touch) {
    if (GameListIconMediator* icon = iconOf(cell)) {
        icon->onBeginTouch(touch);
    }
}

void ListMediator::scrollOnTouchMoved(engine::TableView*, engine::TableViewCell* cell, engine::Touch* touch) {
    if (GameListIconMediator* icon = iconOf(cell)) {
        icon->onMoveTouch(touch);
    }
}

void ListMediator::scrollOnTouchEnd(engine::TableView*, engine::TableViewCell* cell, engine::Touch* touch) {
    if (GameListIconMediator* icon = iconOf(cell)) {
        icon->onEndTouch(touch);
    }
}
