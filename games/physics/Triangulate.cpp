/*
 * Cuts a simple polygon into triangles by removing one ear at a time. Process lists the contour's
 * indices counter-clockwise in V, Snip tests a corner, and each ear found is written out and its
 * tip dropped from V until two points are left.
 */
#include "games/physics/Triangulate.h"

#include <cstddef>

namespace {
constexpr float kEpsilon = 1e-10f;
}

float Triangulate::Area(const std::vector<Vector2d>& contour) {
    const int n = static_cast<int>(contour.size());
    float area = 0;
    for (int p = n - 1, q = 0; q < n; p = q++) {
        area += contour[p].x * contour[q].y - contour[q].x * contour[p].y;
    }
    return area * 0.5f;
}

// Each cross product is at least zero when P is left of or on that side, so ABC must be
// counter-clockwise.
bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py) {
    const float aCrossBp = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    const float cCrossAp = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    const float bCrossCp = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    return aCrossBp >= 0.0f && bCrossCp >= 0.0f && cCrossAp >= 0.0f;
}

bool Triangulate::Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n, const int* V) {
    const Vector2d& a = contour[V[u]];
    const Vector2d& b = contour[V[v]];
    const Vector2d& c = contour[V[w]];
    // Twice the corner's signed area: reflex, flat and tiny corners fail here.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < kEpsilon) {
        return false;
    }
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) {
            continue;
        }
        const Vector2d& q = contour[V[p]];
        // A point on the border also blocks the ear.
        if (InsideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y)) {
            return false;
        }
    }
    return true;
}

bool Triangulate::Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result) {
    const int n = static_cast<int>(contour.size());
    if (n < 3) {
        return false;
    }
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Area(contour) > 0.0f;
    for (int i = 0; i < n; ++i) {
        // Snip accepts only left turns, so a clockwise contour is read backwards.
        V[static_cast<std::size_t>(i)] = counterClockwise ? i : (n - 1) - i;
    }
    int nv = n;
    // Two rounds without an ear mean none is left, as with collinear points. Five points allow 10
    // tries, and after a cut the four left get 8.
    int budget = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (budget-- <= 0) {
            return false;
        }
        int u = v;
        if (nv <= u)
            u = 0;
        v = u + 1;
        if (nv <= v)
            v = 0;
        int w = v + 1;
        if (nv <= w)
            w = 0;
        if (Snip(contour, u, v, w, nv, V.data())) {
            result.push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])]);
            result.push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])]);
            result.push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])]);
            // Erasing moves the old w into slot v, where the next pass takes it as u.
            V.erase(V.begin() + v);
            --nv;
            budget = 2 * nv;
        }
    }
    return true;
}
