#include "engine/actions/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Grid3D.h"
#include "engine/scene/NodeGrid.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

bool gridFits(const Grid3D* grid, const Size& gridSize, const Rect& rect) {
    return grid && grid->getGridSize() == gridSize && grid->getRect() == rect;
}
}  // namespace

PageTurn3D* PageTurn3D::create(double duration, const Size& gridSize) {
    return createAutoreleased<PageTurn3D>(duration, gridSize);
}

bool PageTurn3D::init(double duration, const Size& gridSize, bool backwards) {
    _gridSize = Grid3D::fitCells(gridSize);
    _backwards = backwards;
    return initWithDuration(duration);
}

PageTurn3D* PageTurn3D::clone() const { return createAutoreleased<PageTurn3D>(_duration, _gridSize, _backwards); }

PageTurn3D* PageTurn3D::reverse() const { return createAutoreleased<PageTurn3D>(_duration, _gridSize, !_backwards); }

void PageTurn3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _grid.reset();
    auto* container = dynamic_cast<NodeGrid*>(target);
    if (!container) {
        logText("PageTurn3D: the target is not a grid container");
        return;
    }
    Grid3D* grid = container->getGrid();
    Rect rect = container->getGridRect();
    if (!gridFits(grid, _gridSize, rect)) {
        grid = Grid3D::create(_gridSize, rect);
        container->setGrid(grid);
    }
    grid->setActive(true);
    _grid = grid;
    // Drawn before the first step, the page already shows where the turn starts.
    update(0);
}

GridVertex PageTurn3D::curl(const Vec2& flat, float t, const Rect& rect) {
    GridVertex out;
    out.original = flat;
    out.x = flat.x;
    out.y = flat.y;
    float width = rect.size.width, height = rect.size.height;
    float radius = std::max(1.0f, width * RADIUS_SHARE);
    float angle = FOLD_ANGLE * kPi / 180.0f;
    // Unit normal of the fold line, pointing at the part of the page already lifted: right and
    // a little down, so the bottom-right corner lifts first.
    float nx = std::cos(angle), ny = -std::sin(angle);
    // The fold line's crossing of the bottom edge travels from the bottom-right corner (nothing
    // lifted) to where even the top-left corner has gone round the curl.
    float start = width;
    float end = -(kPi * radius - height * ny) / nx;
    float foldX = rect.origin.x + start + (end - start) * t;
    float beyond = (flat.x - foldX) * nx + (flat.y - rect.origin.y) * ny;
    if (beyond <= 0) {
        return out;
    }
    // Lifted points wrap round a cylinder lying on the fold line; past half a turn they lie flat
    // again, face down, above the page.
    float along, lift;
    if (beyond < kPi * radius) {
        along = radius * std::sin(beyond / radius);
        lift = radius * (1.0f - std::cos(beyond / radius));
    } else {
        along = -(beyond - kPi * radius);
        lift = 2.0f * radius;
    }
    out.x = flat.x + (along - beyond) * nx;
    out.y = flat.y + (along - beyond) * ny;
    out.z = lift;
    return out;
}

void PageTurn3D::update(float t) {
    if (!_grid) {
        return;
    }
    const Rect& rect = _grid->getRect();
    float progress = _backwards ? 1.0f - t : t;
    for (int row = 0; row <= _grid->getRows(); ++row) {
        for (int column = 0; column <= _grid->getColumns(); ++column) {
            GridVertex moved = curl(_grid->getVertex(column, row).original, progress, rect);
            _grid->moveVertex(column, row, moved.x, moved.y, moved.z);
        }
    }
}

}  // namespace engine
