// A grid of vertices laid over a rectangle, moved in three dimensions by grid effects.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/GridMesh.h"

namespace engine {

class Grid3D : public Ref {
public:
    // At most this many cells a side, so the vertices fit 16-bit indices.
    static constexpr int MAX_CELLS = 255;

    // cells: columns x rows of the grid; rect: the area it covers, in the grid node's space.
    static Grid3D* create(const Size& cells, const Rect& rect);
    bool init(const Size& cells, const Rect& rect);
    // The cell counts a grid of `cells` gets: whole numbers from 1 to MAX_CELLS.
    static Size fitCells(const Size& cells);

    int getColumns() const { return _columns; }
    int getRows() const { return _rows; }
    Size getGridSize() const { return Size(static_cast<float>(_columns), static_cast<float>(_rows)); }
    const Rect& getRect() const { return _rect; }

    // Vertex (column, row), both from 0 to the cell count; row 0 at the bottom. Its `original`
    // is where it lies flat, x, y and z where the effect has moved it.
    const GridVertex& getVertex(int column, int row) const { return _mesh.vertices[indexOf(column, row)]; }
    void moveVertex(int column, int row, float x, float y, float z);
    // What the renderer draws: the vertices and two triangles per cell.
    const GridMesh& getMesh() const { return _mesh; }
    // Puts every vertex back where it lies flat.
    void restore();
    bool isFlat() const;

    // An active grid draws its node's content through the mesh; an inactive one leaves it alone.
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

private:
    size_t indexOf(int column, int row) const { return GridMesh::indexOf(column, row, _columns); }

    int _columns = 0;
    int _rows = 0;
    Rect _rect;
    GridMesh _mesh;
    bool _active = false;
};

}  // namespace engine
