/*
 * Places a rectangular picture on a bone in two stages. Setting the region fills the texture
 * coordinates and then the bone-space corners, which already include the attachment's own offset,
 * rotation and scale. Computing world vertices then only applies the bone's current world
 * transform to those stored corners, so a changed placement shows only after the offsets are
 * updated.
 */
#include "engine/skeleton/RegionAttachment.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/skeleton/Bone.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
}

void RegionAttachment::setRegion(const AtlasRegion* atlasRegion, const AtlasPage* atlasPage) {
    region = atlasRegion;
    page = atlasPage;
    // Normalised corners BL, TL, TR, BR of the picture, t pointing down.
    static const float kCorners[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 8; i += 2) {
        if (region) {
            region->mapUV(kCorners[i], kCorners[i + 1], _uvs[i], _uvs[i + 1]);
        } else {
            _uvs[i] = kCorners[i];
            _uvs[i + 1] = kCorners[i + 1];
        }
    }
    updateOffsets();
}

void RegionAttachment::updateOffsets() {
    float originalW = width, originalH = height, packedW = width, packedH = height;
    float stripLeft = 0, stripBottom = 0;
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        originalW = static_cast<float>(region->originalWidth);
        originalH = static_cast<float>(region->originalHeight);
        packedW = static_cast<float>(region->width);
        packedH = static_cast<float>(region->height);
        stripLeft = static_cast<float>(region->offsetX);
        stripBottom = static_cast<float>(region->offsetY);
    }
    // Units per original pixel, or 0 for an empty size to avoid dividing by zero. With width 200,
    // original width 100, offsetX 10, packed width 50 and scale 1, kx is 2, left is -80 and right
    // is 20.
    float kx = originalW != 0 ? width / originalW * scaleX : 0;
    float ky = originalH != 0 ? height / originalH * scaleY : 0;
    float left = -width / 2 * scaleX + stripLeft * kx;
    float bottom = -height / 2 * scaleY + stripBottom * ky;
    float right = left + packedW * kx;
    float top = bottom + packedH * ky;
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    float cosine = std::cos(rotation * kDegreesToRadians), sine = std::sin(rotation * kDegreesToRadians);
    for (int i = 0; i < 8; i += 2) {
        // Rotates about the attachment's own centre before adding x and y, so the rotation does
        // not swing the offset.
        _offsets[i] = corners[i] * cosine - corners[i + 1] * sine + x;
        _offsets[i + 1] = corners[i] * sine + corners[i + 1] * cosine + y;
    }
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float* out) const {
    for (int i = 0; i < 8; i += 2) {
        float px = _offsets[i], py = _offsets[i + 1];
        out[i] = bone.a * px + bone.b * py + bone.worldX;
        out[i + 1] = bone.c * px + bone.d * py + bone.worldY;
    }
}

}  // namespace engine
