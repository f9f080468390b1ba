/*
 * Builds a flat grid as shared vertices plus two triangles per cell.
 */
#include "engine/render/GridMesh.h"

namespace engine {

GridMesh GridMesh::makeRegular(const Rect& rect, int columns, int rows) {
    GridMesh mesh;
    // Indices are 16 bits wide: 255 x 255 cells give 65536 vertices and a highest index of 65535,
    // which just fits. A refused size yields an empty mesh.
    if (columns <= 0 || rows <= 0 || (columns + 1) * (rows + 1) > 65536) {
        return mesh;
    }
    // The vertices must be pushed row by row, since indexOf assumes that order.
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            GridVertex v;
            v.original =
                Vec2(rect.origin.x + rect.size.width * i / columns, rect.origin.y + rect.size.height * j / rows);
            v.x = v.original.x;
            v.y = v.original.y;
            mesh.vertices.push_back(v);
        }
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            auto bl = static_cast<uint16_t>(indexOf(i, j, columns));
            auto br = static_cast<uint16_t>(indexOf(i + 1, j, columns));
            auto tl = static_cast<uint16_t>(indexOf(i, j + 1, columns));
            auto tr = static_cast<uint16_t>(indexOf(i + 1, j + 1, columns));
            // In a 2 x 1 grid the first cell has corners 0, 1, 3, 4 and gives 0,1,3 and 1,4,3,
            // both anticlockwise.
            mesh.indices.insert(mesh.indices.end(), {bl, br, tl, br, tr, tl});
        }
    }
    return mesh;
}

}  // namespace engine
