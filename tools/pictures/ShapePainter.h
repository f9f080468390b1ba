// Paints a picture's shape: its colour inside, a darker outline, anti-aliased edges.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pictures/PictureEntry.h"

namespace pictures {

// Straight-alpha RGBA8, rows from the top.
struct Canvas {
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    int width;
    int height;
    std::vector<uint8_t> rgba;
};

class ShapePainter {
public:
    static void paint(Canvas& canvas, Shape shape, const Colour& colour);
    // Whether a point of the unit box (u, v in -1..1, v up) lies inside the shape.
    static bool inside(Shape shape, double u, double v);
};

}  // namespace pictures
