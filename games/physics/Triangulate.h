// Ear-clipping triangulation of a simple polygon; the triangles come out counter-clockwise.
#pragma once

#include <vector>

#include "games/physics/Vector2d.h"

class Triangulate {
public:
    // Appends three points per triangle to result. False when the contour has under 3 points or
    // cannot be clipped completely (the triangles found before that stay in result).
    static bool Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result);
    // Signed area: positive for a counter-clockwise contour.
    static float Area(const std::vector<Vector2d>& contour);
    // Whether the corner u, v, w of the remaining n points in V is an ear.
    static bool Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n, const int* V);
    // P inside triangle ABC or on its border.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py);
};
