// How the paint layers address pixels: (x, y) with y counted upwards from 1 at the bottom row.
#pragma once

#include <cstdint>

#include "engine/render/Image.h"
#include "paint/DrawRect.h"

namespace drawpixels {

// Byte offset 4 * (x + width * (height - y)) of the pixel in an image of that size.
inline int64_t offsetOf(int64_t width, int64_t height, int64_t x, int64_t y) { return 4 * (x + width * (height - y)); }

// Whether a whole pixel at the offset lies inside the image's buffer.
inline bool holds(const engine::Image& image, int64_t offset) {
    return offset >= 0 && offset + 4 <= static_cast<int64_t>(image.data().size());
}

// The pixels of one row a stamp covers: x from first to last, both inclusive (empty when first > last).
struct RowSpan {
    int32_t first = 0;
    int32_t last = -1;
};

// The stamp's columns on row y, within the rectangle, the image's columns and, for circle stamps,
// strictly inside the circle of the radius.
RowSpan stampRow(const DrawRect& rect, int32_t y, int32_t radius, int32_t width);

// The stamp's rows within the rectangle and the rows 1 to height that lie in the buffer.
inline int32_t firstRow(const DrawRect& rect) { return rect.y0 > 1 ? rect.y0 : 1; }
inline int32_t lastRow(const DrawRect& rect, int32_t height) { return rect.y1 < height ? rect.y1 : height; }

}  // namespace drawpixels
