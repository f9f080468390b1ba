/*
 * Blends the draw image into the init image inside a rectangle, row by row within the span
 * paintableRow allows, and sets dirty if bytes changed hands.
 */
#include "dressup/DrawClearManager.h"

void DrawClearManager::drawClear(const DrawRect& rect) {
    if (!canPaint()) {
        return;
    }
    uint8_t* init = initImage->data().data();
    const uint8_t* draw = drawImage->data().data();
    const int32_t last = drawpixels::lastRow(rect, initImage->getHeight());
    for (int32_t y = drawpixels::firstRow(rect); y <= last; ++y) {
        int64_t row = 0;
        const drawpixels::RowSpan span = paintableRow(rect, y, row);
        const int64_t begin = row + 4 * static_cast<int64_t>(span.first);
        const int64_t end = row + 4 * (static_cast<int64_t>(span.last) + 1);
        // Whole numbers give the exact truncated value of 0.6 I + 0.4 D.
        for (int64_t i = begin; i < end; ++i) {
            // 200 and 100 give 1600 / 10 = 160; 255 twice gives 255, so it fits a byte.
            init[i] = static_cast<uint8_t>((init[i] * 6 + draw[i] * 4) / 10);
        }
        if (begin < end) {
            dirty = true;
        }
    }
}
