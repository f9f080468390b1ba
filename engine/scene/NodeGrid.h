// A container whose content can be deformed by a grid effect, such as a page turn.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Grid3D;

class NodeGrid : public Node {
public:
    // The grid covers the window, wherever the node stands, unless told otherwise.
    static NodeGrid* create();
    // The grid covers gridRect, in this node's space.
    static NodeGrid* create(const Rect& gridRect);
    ~NodeGrid() override;
    bool init() override;
    bool init(const Rect& gridRect);
    const char* getKindName() const override { return "NodeGrid"; }

    // The area grid effects cover, in this node's space: the rect given, or else the window's
    // bounding box seen from this node now. Effects take it when they start.
    Rect getGridRect() const;
    void setGridRect(const Rect& rect);
    // The grid the effects move; retained. Null means the content draws as it is.
    Grid3D* getGrid() const { return _grid.get(); }
    void setGrid(Grid3D* grid);

    // While the grid is active the renderer draws the content into a picture, then draws that
    // picture through the grid's mesh; otherwise the content draws as usual.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

private:
    Rect _gridRect;
    bool _hasGridRect = false;
    RefPtr<Grid3D> _grid;
};

}  // namespace engine
