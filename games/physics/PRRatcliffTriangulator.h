// The triangulator a filled polygon uses: ear clipping, keeping whatever triangles it found.
#pragma once

#include <vector>

#include "games/physics/Vector2d.h"

class PRRatcliffTriangulator {
public:
    // Three points per triangle, counter-clockwise; a partial list where the contour is not simple.
    std::vector<Vector2d> triangulateVertices(std::vector<Vector2d> points) const;
};
