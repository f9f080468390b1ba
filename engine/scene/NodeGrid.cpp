#include "engine/scene/NodeGrid.h"

#include "engine/platform/Director.h"
#include "engine/scene/Grid3D.h"

namespace engine {

namespace {
NodeGrid::VisitHook s_visitHook = nullptr;
}

void NodeGrid::setVisitHook(VisitHook hook) { s_visitHook = hook; }

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(); }

NodeGrid* NodeGrid::create(const Rect& gridRect) { return createAutoreleased<NodeGrid>(gridRect); }

NodeGrid::~NodeGrid() {
    if (_grid) _grid->release();
}

bool NodeGrid::init() { return init(Rect(Vec2::ZERO, Director::getInstance()->getWinSize())); }

bool NodeGrid::init(const Rect& gridRect) {
    _gridRect = gridRect;
    return Node::init();
}

void NodeGrid::setGrid(Grid3D* grid) {
    if (grid == _grid) {
        return;
    }
    if (grid) grid->retain();
    if (_grid) _grid->release();
    _grid = grid;
}

void NodeGrid::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_visible) {
        return;
    }
    if (!s_visitHook || !_grid || !_grid->isActive()) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    uint8_t opacity = static_cast<uint8_t>(static_cast<unsigned>(_opacity) * parentOpacity / 255);
    s_visitHook(this, renderer, transform, opacity);
}

void NodeGrid::visitContent(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    uint8_t passed = _cascadeOpacity ? displayedOpacity : 255;
    sortAllChildren();
    size_t i = 0;
    for (; i < _children.size() && _children[i]->getLocalZOrder() < 0; ++i) {
        _children[i]->visit(renderer, transform, passed);
    }
    draw(renderer, transform, displayedOpacity);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, transform, passed);
    }
}

}  // namespace engine
