/*
 * Passes the outline to Triangulate::Process, reserving three points for each of the n - 2
 * triangles: nine for a pentagon.
 */
#include "games/physics/PRRatcliffTriangulator.h"

#include "games/physics/Triangulate.h"

std::vector<Vector2d> PRRatcliffTriangulator::triangulateVertices(std::vector<Vector2d> points) const {
    std::vector<Vector2d> triangles;
    triangles.reserve(points.size() > 2 ? (points.size() - 2) * 3 : 0);
    Triangulate::Process(points, triangles);
    return triangles;
}
