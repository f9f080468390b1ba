/*
 * Writes the draw picture's pixels into the painted one, either unchanged or scaled by a weight
 * that falls off near the brush edge. Both brushes pass a row function to forEachPaintableRow,
 * which clips the stamp and supplies a span of columns for each row. Writing a pixel sets dirty,
 * which addSpriteTexture needs before it uploads.
 */
#include "paint/DrawCopyManager.h"

#include <cstring>

double DrawCopyManager::smoothWeight(int64_t s, int32_t radius) {
    const double r2 = static_cast<double>(radius) * radius;
    // Radius 0 also returns here, before q becomes a zero divisor.
    if (static_cast<double>(s) >= r2) {
        return 0;
    }
    // Radius 30 gives r2 = 900 and q = 100: the weight is 1 up to squared distance 800 (about 28.3
    // pixels), 0.5 at 850 and 0 from 900.
    const double q = (radius / 3.0) * (radius / 3.0);
    double l = (static_cast<double>(s) - (r2 - q)) / q;
    if (l < 0) {
        l = 0;
    }
    return 1 - l;
}

void DrawCopyManager::copyRow(uint8_t* init, const uint8_t* draw, int64_t row, int32_t y,
                              const drawpixels::RowSpan& span) {
    // paintableRow can leave last far below first; the negative length would turn into a huge
    // size_t in memcpy.
    if (span.first > span.last) {
        return;
    }
    if (!rangeImage) {
        const int64_t begin = row + 4 * static_cast<int64_t>(span.first);
        std::memcpy(init + begin, draw + begin, 4 * static_cast<size_t>(span.last - span.first + 1));
        dirty = true;
        return;
    }
    for (int32_t x = span.first; x <= span.last; ++x) {
        if (getIsRange(x, y)) {
            const int64_t offset = row + 4 * static_cast<int64_t>(x);
            std::memcpy(init + offset, draw + offset, 4);
            dirty = true;
        }
    }
}

void DrawCopyManager::drawCopy(const DrawRect& rect) {
    forEachPaintableRow(rect, [this](uint8_t* init, const uint8_t* draw, int64_t row, int32_t y,
                                     const drawpixels::RowSpan& span) { copyRow(init, draw, row, y, span); });
}

void DrawCopyManager::smoothCopyRow(uint8_t* init, const uint8_t* draw, int64_t row, const DrawRect& rect, int32_t y,
                                    const drawpixels::RowSpan& span) {
    const int64_t dy = static_cast<int64_t>(y) - rect.cy;
    for (int32_t x = span.first; x <= span.last; ++x) {
        const int64_t dx = static_cast<int64_t>(x) - rect.cx;
        const double weight = smoothWeight(dx * dx + dy * dy, radius);
        uint8_t* pixel = init + row + 4 * static_cast<int64_t>(x);
        const uint8_t* source = draw + row + 4 * static_cast<int64_t>(x);
        // Overlapping stamps keep the stronger alpha: a source alpha of 200 at weight 0.5 replaces
        // an alpha of 90 but leaves 100 alone.
        if (pixel[3] < source[3] * weight && getIsRange(x, y)) {
            for (int c = 0; c < 4; ++c) {
                pixel[c] = static_cast<uint8_t>(source[c] * weight);
            }
            dirty = true;
        }
    }
}

void DrawCopyManager::drawSmoothCopy(const DrawRect& rect) {
    // Pixels at or past the radius weigh nothing, so only those inside the circle are visited.
    DrawRect whole = rect;
    // Line stamps arrive with circle false; their narrow bounds still apply.
    whole.circle = true;
    forEachPaintableRow(
        whole, [this, &whole](uint8_t* init, const uint8_t* draw, int64_t row, int32_t y,
                              const drawpixels::RowSpan& span) { smoothCopyRow(init, draw, row, whole, y, span); });
}
