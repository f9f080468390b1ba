// UI_xiangce: the photo album (xiangce = photo album), house 29.
// The photo album: a book of the pictures the activities' cameras took, leafed with page turns.
#pragma once

#include <functional>

#include "engine/base/Size.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class NodeGrid;
class Sprite;
}  // namespace engine

class UI_xiangce : public ButtonMediator {
public:
    // Pages run from 0 (the closed cover) to this; page p shows album entry p - 1.
    static constexpr int kLastPage = 6;
    static constexpr double kTurnBlock = 0.5;
    static constexpr double kForwardTurn = 2;
    static constexpr double kBackTurn = 1;
    static constexpr double kCoverTurn = 1;

    static UI_xiangce* create();
    void onEnter() override;
    void onRun();

    void pageButtonVisiable();
    bool pageTouch(engine::Touch* touch);
    void oldPictureShow(bool forward);

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch*) override {}
    void onTouchEndedVirtual(engine::Touch*) override {}
    void onVirtualDropBegin(engine::Touch*) override {}
    void onVirtualDropMove(engine::Touch*) override {}
    void onVirtualDropEnd(engine::Touch*) override {}

    const char* getKindName() const override { return "UI_xiangce"; }

    int getPage() const { return _page; }
    bool canTurn() const { return _canTurn; }
    engine::Sprite* getTurningPage() const { return _turningPage; }
    engine::Sprite* getCoverSprite() const { return _coverSprite; }
    engine::NodeGrid* getPageGrid() const { return _pageGrid; }
    engine::NodeGrid* getCoverGrid() const { return _coverGrid; }

    bool _canTurn = true;
    engine::NodeGrid* _pageGrid = nullptr;
    engine::NodeGrid* _coverGrid = nullptr;
    engine::Node* _picture = nullptr;
    engine::Sprite* _turningPage = nullptr;
    engine::Sprite* _coverSprite = nullptr;
    int _page = 0;

private:
    engine::Node* layoutNode(const char* name) const;
    void setShown(const char* name, bool shown);
    void later(double delay, std::function<void()> step);
    void stopPreviousPage();
    void showEntry(engine::Node* target, int entry, const engine::Size& box);
    engine::Vec2 inGrid(engine::Node* grid, const char* name) const;
    void closeBook();
    void openToFirstPage();
    void turnForward(int page);
    void turnBack(int page);

    // The boxes the photo and the turning page fill, in their parents' space.
    engine::Size _pictureBox;
    engine::Size _pageBox;
    // The entry a back turn shows on the open page when it ends; -1 when none is due.
    int _pendingPictureEntry = -1;
};
