/*
 * Answers whether a point lies in an outline or in a set of indexed triangles. The outline test
 * counts edge crossings, and the triangle test compares the side of three edges.
 */
#include "engine/skeleton/PolygonHitTest.h"

namespace engine {

namespace {

// Twice the signed area of the triangle (a, b, p): which side of a->b the point lies on.
float side(const float* a, const float* b, float x, float y) {
    return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
}

bool triangleContains(const float* a, const float* b, const float* c, float x, float y) {
    float s1 = side(a, b, x, y), s2 = side(b, c, x, y), s3 = side(c, a, x, y);
    bool anyNegative = s1 < 0 || s2 < 0 || s3 < 0;
    bool anyPositive = s1 > 0 || s2 > 0 || s3 > 0;
    // Accepts either winding, since only mixed signs put the point outside; a zero, meaning on an
    // edge line, counts for both.
    return !(anyNegative && anyPositive);
}

}  // namespace

bool polygonContains(const float* vertices, size_t count, float x, float y) {
    bool inside = false;
    // j trails i by one and starts at the last vertex, which closes the outline. With count 0 it
    // wraps, but the loop body never runs.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        float xi = vertices[2 * i], yi = vertices[2 * i + 1];
        float xj = vertices[2 * j], yj = vertices[2 * j + 1];
        // The first test holds only when the edge's ends differ in y, so the division cannot be by
        // zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

bool trianglesContain(const float* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount, float x,
                      float y) {
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        // A triangle with an index past the vertices is skipped, and the rest are still tested.
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) {
            continue;
        }
        if (triangleContains(&vertices[2 * indices[i]], &vertices[2 * indices[i + 1]], &vertices[2 * indices[i + 2]], x,
                             y)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
