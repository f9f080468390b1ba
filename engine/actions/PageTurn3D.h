// Curls a grid container's content away like a page turned from right to left, over a grid.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/GridMesh.h"

namespace engine {

class Grid3D;

class PageTurn3D : public ActionInterval {
public:
    // The curl bends around a cylinder of this share of the grid's width.
    static constexpr float RADIUS_SHARE = 0.1f;
    // The fold line leans by this many degrees, so the bottom-right corner lifts first.
    static constexpr float FOLD_ANGLE = 15.0f;

    // gridSize: columns x rows of the grid (the game turns pages on 10 x 10).
    static PageTurn3D* create(double duration, const Size& gridSize);
    bool init(double duration, const Size& gridSize, bool backwards = false);

    const Size& getGridSize() const { return _gridSize; }
    PageTurn3D* clone() const override;
    // The same turn played backwards: the turned page comes back and lies flat at the end.
    PageTurn3D* reverse() const override;
    bool isBackwards() const { return _backwards; }
    // The target must be a grid container (NodeGrid); it gets an active grid of this size over
    // its grid rect, or keeps the one it has when that matches, set to the turn's start at once.
    void startWithTarget(Node* target) override;
    // Forwards, t = 0: the page lies flat; t = 1: it has turned over, off its area to the left.
    void update(float t) override;

    // Where the flat point of a page covering rect lies at progress t; z is its lift towards
    // the viewer.
    static GridVertex curl(const Vec2& flat, float t, const Rect& rect);

private:
    Size _gridSize;
    bool _backwards = false;
    RefPtr<Grid3D> _grid;
};

}  // namespace engine
