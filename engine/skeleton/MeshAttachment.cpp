/*
 * Gives a mesh its atlas picture by rewriting the page coordinates from the untouched normalised
 * ones, so the picture can be changed repeatedly. Without a region the normalised values stay as
 * they are.
 */
#include "engine/skeleton/MeshAttachment.h"

#include "engine/render/Atlas.h"

namespace engine {

void MeshAttachment::setRegion(const AtlasRegion* atlasRegion, const AtlasPage* atlasPage, bool overOriginal) {
    region = atlasRegion;
    page = atlasPage;
    uvs = regionUVs;
    if (!region) {
        return;
    }
    float packedW = static_cast<float>(region->width), packedH = static_cast<float>(region->height);
    float originalW = static_cast<float>(region->originalWidth);
    float originalH = static_cast<float>(region->originalHeight);
    bool stripped = overOriginal && packedW > 0 && packedH > 0 && originalW > 0 && originalH > 0;
    // offsetY counts from the bottom but t points down: original height 100, offsetY 20 and packed
    // height 50 put the packed top at 30.
    float packedTop = originalH - static_cast<float>(region->offsetY) - packedH;
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        float s = regionUVs[i], t = regionUVs[i + 1];
        if (stripped) {
            s = (s * originalW - static_cast<float>(region->offsetX)) / packedW;
            t = (t * originalH - packedTop) / packedH;
        }
        region->mapUV(s, t, uvs[i], uvs[i + 1]);
    }
}

}  // namespace engine
