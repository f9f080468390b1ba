/*
 * Captures a node's content between beginGrid and endGrid while its grid is active, handing the
 * renderer the grid's mesh at the end, and otherwise leaves drawing to Node.
 */
#include "engine/scene/NodeGrid.h"

#include <algorithm>

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Grid3D.h"

namespace engine {

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(); }

NodeGrid* NodeGrid::create(const Rect& gridRect) { return createAutoreleased<NodeGrid>(gridRect); }

NodeGrid::~NodeGrid() = default;

bool NodeGrid::init() { return Node::init(); }

bool NodeGrid::init(const Rect& gridRect) {
    setGridRect(gridRect);
    return Node::init();
}

void NodeGrid::setGridRect(const Rect& rect) {
    _gridRect = rect;
    _hasGridRect = true;
}

Rect NodeGrid::getGridRect() const {
    if (_hasGridRect) {
        return _gridRect;
    }
    Size window = Director::getInstance()->getWinSize();
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(window.width, 0), Vec2(0, window.height),
                             Vec2(window.width, window.height)};
    // Starting from a real corner rather than (0, 0) keeps this node's origin out of the box when
    // the window does not cover it.
    Vec2 low = convertToNodeSpace(corners[0]), high = low;
    // All four corners count: under a rotated node, two opposite ones need not hold the extremes.
    for (const Vec2& corner : corners) {
        Vec2 p = convertToNodeSpace(corner);
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void NodeGrid::setGrid(Grid3D* grid) { _grid = grid; }

void NodeGrid::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_grid || !_grid->isActive()) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // This path bypasses Node::visit, so it checks visibility itself, and does so before beginGrid
    // so that an early return leaves no grid open.
    if (!_visible) {
        return;
    }
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer->beginGrid();
    visitContent(renderer, transform, displayedOpacityUnder(parentOpacity));
    renderer->endGrid(_grid->getMesh(), transform);
}

}  // namespace engine
