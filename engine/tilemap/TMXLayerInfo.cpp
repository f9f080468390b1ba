#include "engine/tilemap/TMXLayerInfo.h"

namespace engine {

uint32_t TMXLayerInfo::getGidAt(int column, int row) const {
    int width = getWidth();
    if (column < 0 || row < 0 || column >= width || row >= getHeight()) {
        return 0;
    }
    size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    return index < tiles.size() ? tiles[index] : 0;
}

}  // namespace engine
