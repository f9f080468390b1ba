/*
 * Paints a shape by testing sample points instead of tracing outlines. Each pixel is measured
 * twice, against the full shape and against the same shape in a box shrunk by the outline width.
 * The first measure sets the alpha, and the ratio of the two mixes the fill with the darker edge
 * colour. The inside tests work in a unit box with v pointing up, so one set of formulas serves
 * every canvas size and stretches with its proportions.
 */
#include "tools/pictures/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {
constexpr int kSamples = 4;  // per side of a pixel
constexpr double kPi = 3.14159265358979323846;

using Polygon = std::vector<std::pair<double, double>>;

// Even-odd rule: each edge crossed to the right of the point flips the answer. The strict
// comparison on both ends counts a shared corner once and skips level edges, which would otherwise
// divide by zero. Starting j at the last point closes the polygon.
bool insidePolygon(const Polygon& points, double u, double v) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        double ui = points[i].first, vi = points[i].second, uj = points[j].first, vj = points[j].second;
        if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui)
            in = !in;
    }
    return in;
}

// A positive innerRadius doubles the points and pulls in every odd one: the star gets 10 points 36
// degrees apart, at radius 1 and 0.45 in turn, the first straight up. Turn is in radians; the
// hexagon's 30 degrees give it a flat top.
Polygon regular(int corners, double innerRadius, double turn) {
    Polygon points;
    int count = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        double radius = (innerRadius > 0 && i % 2 == 1) ? innerRadius : 1.0;
        double angle = kPi / 2 + turn + 2 * kPi * i / count;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

const Polygon& star() {
    static const Polygon points = regular(5, 0.45, 0);
    return points;
}

const Polygon& hexagon() {
    static const Polygon points = regular(6, 0, kPi / 6);
    return points;
}

// Measures how far the point lies beyond an inner box reaching 0.65 each way. At (0.9, 0.9) both
// excesses are 0.25, and 0.125 is more than 0.1225, so the point is outside.
bool insideRound(double u, double v) {
    const double r = 0.35;
    double du = std::max(std::fabs(u) - (1 - r), 0.0);
    double dv = std::max(std::fabs(v) - (1 - r), 0.0);
    return du * du + dv * dv <= r * r;
}

bool insideHeart(double u, double v) {
    // Scales and shifts the curve into the unit box: on the centre line the tip falls at v = -1
    // and the notch at v = 0.6.
    double x = u * 1.25, y = v * 1.25 + 0.25;
    double a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

Colour darker(const Colour& c) {
    auto shade = [](uint8_t value) { return static_cast<uint8_t>(value * 0.6); };
    return Colour{shade(c.r), shade(c.g), shade(c.b), c.a};
}

// Fraction of the pixel's samples inside the shape drawn in the box shrunk by `inset` pixels.
double coverage(Shape shape, int x, int y, int width, int height, double inset) {
    double halfW = width / 2.0 - inset, halfH = height / 2.0 - inset;
    // An outline as wide as half the picture leaves no inside, as on a 2x2 canvas with inset 1.
    // Returning here also avoids dividing by zero below.
    if (halfW <= 0 || halfH <= 0)
        return 0;
    int in = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            double px = x + (sx + 0.5) / kSamples, py = y + (sy + 0.5) / kSamples;
            double u = (px - width / 2.0) / halfW, v = (height / 2.0 - py) / halfH;
            // The box test is needed because BOX accepts any point; without it a shrunk box would
            // have no outline.
            if (std::fabs(u) <= 1 && std::fabs(v) <= 1 && ShapePainter::inside(shape, u, v))
                ++in;
        }
    }
    return static_cast<double>(in) / (kSamples * kSamples);
}
}  // namespace

bool ShapePainter::inside(Shape shape, double u, double v) {
    switch (shape) {
        case Shape::BOX:
            return true;
        case Shape::ROUND:
            return insideRound(u, v);
        case Shape::CIRCLE:
            return u * u + v * v <= 1;
        case Shape::STAR:
            return insidePolygon(star(), u, v);
        case Shape::HEART:
            return insideHeart(u, v);
        case Shape::TRIANGLE:
            return v >= -1 && std::fabs(u) <= (1 - v) / 2;
        case Shape::DIAMOND:
            return std::fabs(u) + std::fabs(v) <= 1;
        case Shape::HEXAGON:
            return insidePolygon(hexagon(), u, v);
    }
    return false;
}

void ShapePainter::paint(Canvas& canvas, Shape shape, const Colour& colour) {
    Colour edge = darker(colour);
    // One 24th of the shorter side, at least a pixel: 240x120 gets 5, 12x12 gets 1.
    double outline = std::max(1.0, std::min(canvas.width, canvas.height) / 24.0);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            double outer = coverage(shape, x, y, canvas.width, canvas.height, 0);
            if (outer == 0)
                continue;
            double inner = coverage(shape, x, y, canvas.width, canvas.height, outline);
            double fill = outer > 0 ? inner / outer : 0;
            uint8_t* px = &canvas.rgba[(static_cast<size_t>(y) * canvas.width + x) * 4];
            px[0] = static_cast<uint8_t>(colour.r * fill + edge.r * (1 - fill) + 0.5);
            px[1] = static_cast<uint8_t>(colour.g * fill + edge.g * (1 - fill) + 0.5);
            px[2] = static_cast<uint8_t>(colour.b * fill + edge.b * (1 - fill) + 0.5);
            // Coverage goes into alpha alone, since the canvas holds straight colour.
            px[3] = static_cast<uint8_t>(colour.a * outer + 0.5);
        }
    }
}

}  // namespace pictures
