#include "engine/scene/NodeGrid.h"

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Grid3D.h"

namespace engine {

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(); }

NodeGrid* NodeGrid::create(const Rect& gridRect) { return createAutoreleased<NodeGrid>(gridRect); }

NodeGrid::~NodeGrid() = default;

bool NodeGrid::init() { return init(Rect(Vec2::ZERO, Director::getInstance()->getWinSize())); }

bool NodeGrid::init(const Rect& gridRect) {
    _gridRect = gridRect;
    return Node::init();
}

void NodeGrid::setGrid(Grid3D* grid) { _grid = grid; }

void NodeGrid::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_grid || !_grid->isActive()) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    if (!_visible) {
        return;
    }
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    renderer->beginGrid();
    visitContent(renderer, transform, displayedOpacityUnder(parentOpacity));
    renderer->endGrid(_grid->getMesh(), transform);
}

}  // namespace engine
