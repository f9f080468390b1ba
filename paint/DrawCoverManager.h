// The paint layer's soft cover brush: the draw picture laid over the painted one, strongest at the
// stamp's centre and fading to nothing at its radius, inside the mask.
#pragma once

#include "paint/DrawClearManager.h"

class DrawCoverManager : public DrawClearManager {
public:
    const char* getKindName() const override { return "DrawCoverManager"; }
    // I = I * (1 - w) + D * w with w = (r - d) / r * 0.2 for a pixel at distance d from the centre.
    void drawCover(const DrawRect& rect);

private:
    void coverPixel(uint8_t* init, const uint8_t* draw, int32_t distance) const;
};
