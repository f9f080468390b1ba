// The paint layer's clear brush: blends the draw picture into the painted one at 40 %, with no mask.
#pragma once

#include "paint/DrawManager.h"

class DrawClearManager : public DrawManager {
public:
    const char* getKindName() const override { return "DrawClearManager"; }
    // I = I * 0.6 + D * 0.4 on every channel of the stamp's pixels.
    void drawClear(const DrawRect& rect);
};
