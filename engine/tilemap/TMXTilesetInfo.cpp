/*
 * Works out which tileset a gid belongs to and where a tile lies in the tileset's picture.
 * completeFromImage should run once the picture size is known, since holds and getRectForLocalId
 * rely on the counts it fills in.
 */
#include "engine/tilemap/TMXTilesetInfo.h"

#include <cmath>

#include "engine/tilemap/TileGid.h"

namespace engine {

namespace {

// How many tiles of `tile` pixels (with `spacing` between them) fit in `extent` after margins.
int tilesAcross(float extent, float tile, float spacing, float margin) {
    float step = tile + spacing;
    if (!(step > 0) || !(extent > 0)) {
        return 0;
    }
    // n tiles have n - 1 gaps, so one extra spacing makes the length a multiple of step. 265
    // pixels with tile 32, spacing 1 and margin 1 give (265 - 2 + 1) / 33 = 8.
    float count = std::floor((extent - 2 * margin + spacing) / step);
    // The upper bound keeps the conversion to int in range.
    return count > 0 && count < 1e6f ? static_cast<int>(count) : 0;
}

}  // namespace

bool TMXTilesetInfo::holds(uint32_t gid) const {
    // Must come before the subtraction, which would wrap round for a smaller gid.
    if (gid < firstGid) {
        return false;
    }
    uint32_t local = gid - firstGid;
    if (!image.source.empty()) {
        // A count the file does not tell (and its picture cannot) lets every id through.
        return tileCount <= 0 || local < static_cast<uint32_t>(tileCount);
    }
    // The ids of an image collection may have gaps, so the map decides and not a count.
    return tileImages.count(local) > 0;
}

Rect TMXTilesetInfo::getRectForLocalId(uint32_t localId) const {
    // Avoids a division by zero when the columns are unknown. With 8 columns, tile 32, spacing 1
    // and margin 1, local id 10 is column 2, row 1, at (67, 34).
    int perRow = columns > 0 ? columns : 1;
    float column = static_cast<float>(localId % static_cast<uint32_t>(perRow));
    float row = static_cast<float>(localId / static_cast<uint32_t>(perRow));
    return Rect(margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing),
                tileSize.width, tileSize.height);
}

void TMXTilesetInfo::completeFromImage() {
    if (image.source.empty()) {
        return;
    }
    if (columns <= 0) {
        columns = tilesAcross(image.size.width, tileSize.width, spacing, margin);
    }
    // Uses columns, so it has to follow the step above: 8 columns and 4 rows give 32.
    if (tileCount <= 0) {
        tileCount = columns * tilesAcross(image.size.height, tileSize.height, spacing, margin);
    }
}

const TMXTilesetInfo* findTilesetForGid(const std::vector<TMXTilesetInfo>& tilesets, uint32_t gid) {
    uint32_t clean = tileGidWithoutFlags(gid);
    if (clean == 0) {
        return nullptr;
    }
    const TMXTilesetInfo* found = nullptr;
    for (const TMXTilesetInfo& tileset : tilesets) {
        // The tilesets need not be sorted; of two with the same firstGid the later wins. With
        // firstGids 1 and 101, gid 0x80000069 is cleared to 105 and finds the second.
        if (tileset.firstGid <= clean && (!found || tileset.firstGid >= found->firstGid)) {
            found = &tileset;
        }
    }
    // A gid past the end of the found tileset gives null; no earlier tileset is tried.
    return found && found->holds(clean) ? found : nullptr;
}

}  // namespace engine
