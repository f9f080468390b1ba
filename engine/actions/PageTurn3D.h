// Curls a grid container's content away like a page turned from right to left, over a grid.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Grid3D;
class NodeGrid;

class PageTurn3D : public ActionInterval {
public:
    // The curl bends around a cylinder of this share of the grid's width.
    static constexpr float kRadiusShare = 0.1f;
    // The fold line leans by this many degrees, so the bottom-right corner lifts first.
    static constexpr float kFoldAngle = 15.0f;

    static PageTurn3D* create(double duration, const Size& gridSize);
    bool init(double duration, const Size& gridSize);

    const Size& getGridSize() const { return _gridSize; }
    PageTurn3D* clone() const override;
    // The target must be a grid container; it gets a grid of this size (kept if it has one).
    void startWithTarget(Node* target) override;
    // t = 0: the page lies flat; t = 1: it has turned over, off its area to the left.
    void update(float t) override;

    // Where a flat point of the page lies at progress t, for a grid covering rect.
    static void curl(float x, float y, float t, const Rect& rect, float& outX, float& outY, float& outZ);

private:
    Size _gridSize;
    RefPtr<Grid3D> _grid;
};

}  // namespace engine
