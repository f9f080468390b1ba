/*
 * Turns a layer's float size into whole tile counts and looks gids up by cell, answering 0 where
 * there is none.
 */
#include "engine/tilemap/TMXLayerInfo.h"

#include <climits>

namespace engine {

namespace {
int wholeTiles(float side) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0 instead of
    // reaching the cast.
    if (!(side > 0)) {
        return 0;
    }
    return side >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(side);
}
}  // namespace

int TMXLayerInfo::getWidth() const { return wholeTiles(layerSize.width); }

int TMXLayerInfo::getHeight() const { return wholeTiles(layerSize.height); }

uint32_t TMXLayerInfo::getGidAt(int column, int row) const {
    int width = getWidth();
    if (column < 0 || row < 0 || column >= width || row >= getHeight()) {
        return 0;
    }
    size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    return index < tiles.size() ? tiles[index] : 0;
}

}  // namespace engine
