#include "paint/DrawCoverManager.h"

#include <cmath>
#include <cstdlib>

namespace {

// Exact along the centre's row and column, the root truncated to a whole number elsewhere.
int32_t distanceFromCentre(const DrawRect& rect, int32_t x, int32_t y) {
    const int64_t dx = static_cast<int64_t>(x) - rect.cx, dy = static_cast<int64_t>(y) - rect.cy;
    if (dx == 0 || dy == 0) {
        return static_cast<int32_t>(std::llabs(dx + dy));
    }
    return static_cast<int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

void DrawCoverManager::coverPixel(uint8_t* init, const uint8_t* draw, int32_t distance) const {
    const float weight = static_cast<float>(radius - distance) / static_cast<float>(radius) * 0.2f;
    for (int c = 0; c < 4; ++c) {
        init[c] = static_cast<uint8_t>(init[c] * (1 - weight) + draw[c] * weight);
    }
}

void DrawCoverManager::drawCover(const DrawRect& rect) {
    forEachPaintableRow(rect, [this, &rect](uint8_t* init, const uint8_t* draw, int64_t row, int32_t y,
                                            const drawpixels::RowSpan& span) {
        for (int32_t x = span.first; x <= span.last; ++x) {
            const int32_t distance = distanceFromCentre(rect, x, y);
            // At or past the radius the weight is nothing (or, for a stamp made with a larger
            // radius, would turn negative and overflow the byte).
            if (distance >= radius || !getIsRange(x, y)) {
                continue;
            }
            const int64_t offset = row + 4 * static_cast<int64_t>(x);
            coverPixel(init + offset, draw + offset, distance);
            dirty = true;
        }
    });
}
