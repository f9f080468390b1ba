// One brush stamp of a paint layer, and the brush kinds a stamp can be drawn with.
#pragma once

#include <cstdint>

// The brush kind of a paint layer.
using DRAWTYPE = int;
constexpr DRAWTYPE DRAWTYPE_COPY = 0;
constexpr DRAWTYPE DRAWTYPE_SMOOTH_COPY = 1;
constexpr DRAWTYPE DRAWTYPE_SOFT_COVER = 2;
constexpr DRAWTYPE DRAWTYPE_CLEAR = 3;

// Inclusive pixel bounds (y counted upwards) and the centre; circle stamps only paint pixels strictly
// inside the brush circle.
struct DrawRect {
    int32_t x0 = 0;
    int32_t x1 = 0;
    int32_t y0 = 0;
    int32_t y1 = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    bool circle = false;
};
