#include "engine/actions/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/scene/Grid3D.h"
#include "engine/scene/NodeGrid.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

PageTurn3D* PageTurn3D::create(double duration, const Size& gridSize) {
    return createAutoreleased<PageTurn3D>(duration, gridSize);
}

bool PageTurn3D::init(double duration, const Size& gridSize) {
    _gridSize = gridSize;
    return initWithDuration(duration);
}

PageTurn3D* PageTurn3D::clone() const { return create(_duration, _gridSize); }

void PageTurn3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _grid.reset();
    auto* container = dynamic_cast<NodeGrid*>(target);
    if (!container) {
        logText("PageTurn3D: the target is not a grid container");
        return;
    }
    Grid3D* grid = container->getGrid();
    if (!grid || grid->getGridSize().width != _gridSize.width || grid->getGridSize().height != _gridSize.height ||
        !(grid->getRect().origin == container->getGridRect().origin &&
          grid->getRect().size == container->getGridRect().size)) {
        grid = Grid3D::create(_gridSize, container->getGridRect());
        container->setGrid(grid);
    }
    grid->setActive(true);
    _grid.reset(grid);
}

void PageTurn3D::curl(float x, float y, float t, const Rect& rect, float& outX, float& outY, float& outZ) {
    float width = rect.size.width, height = rect.size.height;
    float radius = std::max(1.0f, width * kRadiusShare);
    float angle = kFoldAngle * kPi / 180.0f;
    // Unit normal of the fold line, pointing at the part of the page still to turn over.
    float nx = std::cos(angle), ny = std::sin(angle);
    // The fold line's crossing of the bottom edge travels from past the right end (nothing
    // lifted) to where even the top-left corner has turned over.
    float start = width + height * std::tan(angle);
    float end = -kPi * radius / nx;
    float foldX = rect.origin.x + start + (end - start) * t;
    float px = x - foldX, py = y - rect.origin.y;
    float beyond = px * nx + py * ny;
    if (beyond <= 0) {
        outX = x, outY = y, outZ = 0;
        return;
    }
    float along, lift;
    if (beyond < kPi * radius) {
        float turned = beyond / radius;
        along = radius * std::sin(turned);
        lift = radius * (1.0f - std::cos(turned));
    } else {
        along = -(beyond - kPi * radius);
        lift = 2.0f * radius;
    }
    outX = x + (along - beyond) * nx;
    outY = y + (along - beyond) * ny;
    outZ = lift;
}

void PageTurn3D::update(float t) {
    if (!_grid) {
        return;
    }
    const Rect& rect = _grid->getRect();
    for (int row = 0; row <= _grid->getRows(); ++row) {
        for (int column = 0; column <= _grid->getColumns(); ++column) {
            const GridVertex& flat = _grid->getOriginalVertex(column, row);
            GridVertex moved;
            curl(flat.x, flat.y, t, rect, moved.x, moved.y, moved.z);
            _grid->setVertex(column, row, moved);
        }
    }
}

}  // namespace engine
