/*
 * Works out which columns a stamp covers on one row, clipping first to the rectangle and image
 * width, then to the circle's chord.
 */
#include "paint/DrawPixels.h"

#include <algorithm>
#include <cmath>

namespace drawpixels {

namespace {

// The largest k >= 0 with k * k < limit, or -1 when limit <= 0.
int64_t halfChord(int64_t limit) {
    if (limit <= 0) {
        return -1;
    }
    auto k = static_cast<int64_t>(std::sqrt(static_cast<double>(limit)));
    // Corrects rounding in the root and keeps the bound strict: limit 25 starts at 5 and drops to
    // 4.
    while (k > 0 && k * k >= limit) {
        --k;
    }
    while ((k + 1) * (k + 1) < limit) {
        ++k;
    }
    return k;
}

}  // namespace

RowSpan stampRow(const DrawRect& rect, int32_t y, int32_t radius, int32_t width) {
    int64_t first = std::max<int64_t>(rect.x0, 0);
    int64_t last = std::min<int64_t>(rect.x1, static_cast<int64_t>(width) - 1);
    if (rect.circle) {
        const int64_t dy = static_cast<int64_t>(y) - rect.cy;
        // Radius 5 and dy 3 leave 16, so k is 3. At dy 5 nothing is left, and k = -1 puts first
        // above last.
        const int64_t k = halfChord(static_cast<int64_t>(radius) * radius - dy * dy);
        first = std::max<int64_t>(first, rect.cx - k);
        last = std::min<int64_t>(last, rect.cx + k);
    }
    if (first > last) {
        return RowSpan{};
    }
    return RowSpan{static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

}  // namespace drawpixels
