// The paint layer's copy brushes: the draw picture copied into the painted one inside the mask,
// hard (copy) or fading over the outer third of the radius without ever lowering alpha (smooth copy).
#pragma once

#include "paint/DrawCoverManager.h"

class DrawCopyManager : public DrawCoverManager {
public:
    const char* getKindName() const override { return "DrawCopyManager"; }
    // I = D.
    void drawCopy(const DrawRect& rect);
    // I = D * weight where I's alpha is below D's alpha * weight.
    void drawSmoothCopy(const DrawRect& rect);

    // Full weight inside the inner disc, falling to 0 over the outer band of width q = (r / 3)^2 in
    // squared distance; 0 at or past the radius. s is the squared distance from the centre.
    static double smoothWeight(int64_t s, int32_t radius);

private:
    void copyRow(uint8_t* init, const uint8_t* draw, int64_t row, int32_t y, const drawpixels::RowSpan& span);
    void smoothCopyRow(uint8_t* init, const uint8_t* draw, int64_t row, const DrawRect& rect, int32_t y,
                       const drawpixels::RowSpan& span);
};
