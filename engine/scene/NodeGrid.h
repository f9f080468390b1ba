// A container whose content can be deformed by a grid effect, such as a page turn.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Grid3D;

class NodeGrid : public Node {
public:
    static NodeGrid* create();
    // The grid covers the window, in this node's space, unless told otherwise.
    static NodeGrid* create(const Rect& gridRect);
    ~NodeGrid() override;
    bool init() override;
    bool init(const Rect& gridRect);
    const char* getKindName() const override { return "NodeGrid"; }

    const Rect& getGridRect() const { return _gridRect; }
    void setGridRect(const Rect& rect) { _gridRect = rect; }
    // The grid effects move; retained. Null means the content draws as it is.
    Grid3D* getGrid() const { return _grid; }
    void setGrid(Grid3D* grid);

    // The renderer draws the content into a picture of the grid rect and that picture over the
    // deformed grid. Without a hook, or while the grid is inactive, the content draws as usual.
    using VisitHook = void (*)(NodeGrid* node, Renderer* renderer, const AffineTransform& transform,
                               uint8_t displayedOpacity);
    static void setVisitHook(VisitHook hook);
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;
    // For the hook: this node's drawing and its children's, under transform.
    void visitContent(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity);

private:
    Rect _gridRect;
    Grid3D* _grid = nullptr;
};

}  // namespace engine
