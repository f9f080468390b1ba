/*
 * Lays a regular mesh over a rectangle and lets effects move its vertices. init fits the requested
 * cell counts, then builds the mesh from them; each vertex keeps its flat position in original,
 * which restore copies back and isFlat compares with.
 */
#include "engine/scene/Grid3D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Grid3D* Grid3D::create(const Size& cells, const Rect& rect) { return createAutoreleased<Grid3D>(cells, rect); }

// Fractions are cut and the ends limited: 10.7 gives 10, 0.4 gives 1 and 1000 gives 255.
Size Grid3D::fitCells(const Size& cells) {
    auto fit = [](float count) {
        // Also catches NaN, which fails every comparison.
        if (!(count >= 1))
            return 1.0f;
        // 255 cells have 256 vertices a side, 65536 in all, so the last index is 65535, the
        // largest 16-bit value.
        return std::min(std::floor(count), static_cast<float>(MAX_CELLS));
    };
    return Size(fit(cells.width), fit(cells.height));
}

bool Grid3D::init(const Size& cells, const Rect& rect) {
    Size fitted = fitCells(cells);
    _columns = static_cast<int>(fitted.width);
    _rows = static_cast<int>(fitted.height);
    _rect = rect;
    _mesh = GridMesh::makeRegular(rect, _columns, _rows);
    return true;
}

void Grid3D::moveVertex(int column, int row, float x, float y, float z) {
    // No range check is made here: column must lie in 0 to _columns and row in 0 to _rows.
    GridVertex& vertex = _mesh.vertices[indexOf(column, row)];
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
}

void Grid3D::restore() {
    for (GridVertex& vertex : _mesh.vertices) {
        vertex.x = vertex.original.x;
        vertex.y = vertex.original.y;
        vertex.z = 0;
    }
}

bool Grid3D::isFlat() const {
    // Exact comparison works after restore, which copies these same values; the smallest leftover
    // movement makes the grid count as not flat.
    return std::all_of(_mesh.vertices.begin(), _mesh.vertices.end(),
                       [](const GridVertex& v) { return v.x == v.original.x && v.y == v.original.y && v.z == 0; });
}

}  // namespace engine
