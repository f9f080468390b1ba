#include "paint/DrawClearManager.h"

namespace {

// Whole numbers give the exact truncated value of 0.6 I + 0.4 D.
inline uint8_t cleared(uint8_t init, uint8_t draw) { return static_cast<uint8_t>((init * 6 + draw * 4) / 10); }

// In blocks of 16 bytes the compiler turns the loop into vector code; the rest goes byte by byte.
void clearBytes(uint8_t* __restrict init, const uint8_t* __restrict draw, int64_t count) {
    int64_t i = 0;
    for (; i + 16 <= count; i += 16) {
        for (int64_t j = 0; j < 16; ++j) {
            init[i + j] = cleared(init[i + j], draw[i + j]);
        }
    }
    for (; i < count; ++i) {
        init[i] = cleared(init[i], draw[i]);
    }
}

}  // namespace

void DrawClearManager::drawClear(const DrawRect& rect) {
    // A picture cleared with itself stays as it is.
    if (initImage == drawImage) {
        return;
    }
    forEachPaintableRow(
        rect, [this](uint8_t* init, const uint8_t* draw, int64_t row, int32_t, const drawpixels::RowSpan& span) {
            const int64_t begin = row + 4 * static_cast<int64_t>(span.first);
            const int64_t count = 4 * (static_cast<int64_t>(span.last) - span.first + 1);
            if (count > 0) {
                clearBytes(init + begin, draw + begin, count);
                dirty = true;
            }
        });
}
