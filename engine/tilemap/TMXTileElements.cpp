/*
 * Collects the gids of a layer written as one element per cell, in document order, and accepts
 * them if their number matches the cell count; on a mismatch it empties the list and gives the
 * reason.
 */
#include "engine/tilemap/TMXTileElements.h"

#include "engine/tilemap/TMXAttributes.h"

namespace engine {

bool readTileElements(const pugi::xml_node& parent, size_t cells, std::vector<uint32_t>& gids, std::string& error) {
    gids.clear();
    for (const pugi::xml_node& tile : parent.children("tile")) {
        if (gids.size() == cells) {
            error = "too many tiles in tile data";
            gids.clear();
            return false;
        }
        gids.push_back(readGidAttribute(tile, "gid"));
    }
    if (gids.size() != cells) {
        error = "too few tiles in tile data";
        gids.clear();
        return false;
    }
    return true;
}

}  // namespace engine
