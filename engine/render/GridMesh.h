// The deformed grid a grid effect draws its captured picture through.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct GridVertex {
    // Where the vertex sits undeformed, in the grid node's space; picks the picture's texel.
    Vec2 original;
    // Where it is drawn, in the same space; z (towards the viewer) orders overlapping folds.
    float x = 0, y = 0, z = 0;
};

struct GridMesh {
    std::vector<GridVertex> vertices;
    // Triangles over vertices.
    std::vector<uint16_t> indices;

    // An undeformed grid of columns x rows cells over rect; vertices row by row from the bottom-left.
    static GridMesh makeRegular(const Rect& rect, int columns, int rows);
    // The vertex at column i (0..columns) and row j (0..rows) of a regular mesh.
    static size_t indexOf(int i, int j, int columns) { return static_cast<size_t>(j) * (columns + 1) + i; }
};

}  // namespace engine
