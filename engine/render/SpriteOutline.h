// A convex outline around the texels of a texture rectangle that can change what a sprite draws,
// so a sprite can leave out the fully transparent corners of its quad.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct SpriteOutline {
    static constexpr size_t MAX_POINTS = 8;

    // Corners in texels from the texture's top-left, in order around the outline, inside the rect.
    // Empty when the quad is to be drawn: the outline would save little, or there is nothing to read.
    std::vector<Vec2> points;
    // Its triangles, three corner indices each.
    std::vector<uint16_t> triangles;
    // Texels of the rect outside the outline.
    float savedArea = 0;
    // How much longer the edges inside the outline are than the quad's diagonal, in texels.
    float extraInnerEdges = 0;

    bool empty() const { return points.empty(); }
    float area() const;
    // Whether drawing the outline in place of the quad is faster when a texel covers texelArea
    // pixels. Rasterizers shade blocks of pixels (4 x 4 on llvmpipe, 2 x 2 on GPUs), so a block an
    // inner edge crosses is shaded by both triangles; small sprites save fewer pixels than that costs.
    bool paysAt(float texelArea) const;
};

// The outline of rect (texels from the top-left) in a texture of wide x high RGBA8 pixels. A texel
// counts when any of its bytes is non-zero (premultiplied) or its alpha is (straight). The outline
// holds every counted texel of the rect and of the ring of texels around it (bilinear sampling at
// the rect's edge reads them), each grown by one texel, and is clamped to the rect.
SpriteOutline computeSpriteOutline(const uint8_t* rgba, int wide, int high, const Rect& rect, bool premultiplied);

// True when a fragment of uncounted texels leaves the target as it is under blend: its colour is
// zero (premultiplied) or its alpha is, and the target's factor is then one.
bool transparentTexelsKeepTarget(const BlendFunc& blend, bool premultiplied);

}  // namespace engine
