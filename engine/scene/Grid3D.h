// A grid of vertices laid over a rectangle, moved in three dimensions by grid effects.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

struct GridVertex {
    float x = 0;
    float y = 0;
    // Height towards the viewer.
    float z = 0;
    bool operator==(const GridVertex& o) const { return x == o.x && y == o.y && z == o.z; }
};

class Grid3D : public Ref {
public:
    // cells: columns x rows of the grid; rect: the area it covers, in the grid node's space.
    static Grid3D* create(const Size& cells, const Rect& rect);
    bool init(const Size& cells, const Rect& rect);

    int getColumns() const { return _columns; }
    int getRows() const { return _rows; }
    Size getGridSize() const { return Size(static_cast<float>(_columns), static_cast<float>(_rows)); }
    const Rect& getRect() const { return _rect; }

    // Vertex (column, row), both from 0 to the cell count; row 0 at the bottom.
    const GridVertex& getVertex(int column, int row) const { return _vertices[index(column, row)]; }
    void setVertex(int column, int row, const GridVertex& vertex) { _vertices[index(column, row)] = vertex; }
    const GridVertex& getOriginalVertex(int column, int row) const { return _original[index(column, row)]; }
    const std::vector<GridVertex>& getVertices() const { return _vertices; }
    // Picture coordinates of each vertex over the rect, 0..1, from the top-left like every texture.
    const std::vector<float>& getTexCoords() const { return _texCoords; }
    // Two triangles per cell, indexing the vertices.
    const std::vector<uint16_t>& getIndices() const { return _indices; }
    // Puts every vertex back where it started.
    void restore() { _vertices = _original; }
    bool isFlat() const { return _vertices == _original; }

    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

private:
    size_t index(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(_columns + 1) + static_cast<size_t>(column);
    }

    int _columns = 0;
    int _rows = 0;
    Rect _rect;
    std::vector<GridVertex> _original;
    std::vector<GridVertex> _vertices;
    std::vector<float> _texCoords;
    std::vector<uint16_t> _indices;
    bool _active = false;
};

}  // namespace engine
