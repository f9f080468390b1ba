/*
 * Turns the scattered chunks of an infinite map into dense grids of gids. findChunkBounds walks
 * the tree and unites the chunk rectangles of its tile layers; readChunks takes such bounds,
 * decodes the chunks of one layer's data and copies them row by row into place. Layers read with
 * the same bounds get equal sizes, and their cells line up. Both passes read rectangles through
 * chunkRect, so they agree on what a chunk covers.
 */
#include "engine/tilemap/TMXChunks.h"

#include <algorithm>
#include <string_view>

#include "engine/tilemap/TMXAttributes.h"
#include "engine/tilemap/TMXTileData.h"
#include "engine/tilemap/TMXTileElements.h"

namespace engine {

namespace {

// Left and top may be negative. A negative size becomes 0, which the callers treat as a chunk
// without area.
TMXTileRect chunkRect(const pugi::xml_node& chunk) {
    TMXTileRect rect;
    rect.left = readIntAttribute(chunk, "x", 0);
    rect.top = readIntAttribute(chunk, "y", 0);
    rect.width = std::max(0, readIntAttribute(chunk, "width", 0));
    rect.height = std::max(0, readIntAttribute(chunk, "height", 0));
    return rect;
}

// An empty rectangle is skipped so that its position cannot stretch the bounds. The any flag marks
// the first real one, which replaces the default; uniting with the default would pull in the
// origin.
void grow(TMXTileRect& bounds, bool& any, const TMXTileRect& rect) {
    if (rect.width == 0 || rect.height == 0) {
        return;
    }
    if (!any) {
        bounds = rect;
        any = true;
        return;
    }
    // The far edges are taken before left and top change, as they depend on the old values. Left
    // 0, width 16 united with left -16, width 16 gives right 16, left -16 and width 32.
    int64_t right = std::max(bounds.left + bounds.width, rect.left + rect.width);
    int64_t bottom = std::max(bounds.top + bounds.height, rect.top + rect.height);
    bounds.left = std::min(bounds.left, rect.left);
    bounds.top = std::min(bounds.top, rect.top);
    bounds.width = right - bounds.left;
    bounds.height = bottom - bounds.top;
}

void growOver(const pugi::xml_node& parent, int depth, int maxDepth, TMXTileRect& bounds, bool& any) {
    for (const pugi::xml_node& child : parent.children()) {
        std::string_view kind = child.name();
        if (kind == "layer") {
            for (const pugi::xml_node& chunk : child.child("data").children("chunk")) {
                grow(bounds, any, chunkRect(chunk));
            }
        } else if (kind == "group" && depth < maxDepth) {
            // With maxDepth 1, groups directly below the root are searched, but groups inside
            // those are not.
            growOver(child, depth + 1, maxDepth, bounds, any);
        }
    }
}

bool contains(const TMXTileRect& outer, const TMXTileRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool decodeChunk(const pugi::xml_node& data, const pugi::xml_node& chunk, size_t cells, std::vector<uint32_t>& gids,
                 std::string& error) {
    // Encoding and compression stand on the data element and hold for its chunks; without an
    // encoding the tiles are child elements of the chunk.
    std::string encoding = data.attribute("encoding").value();
    if (encoding.empty()) {
        return readTileElements(chunk, cells, gids, error);
    }
    return decodeTileData(encoding, data.attribute("compression").value(), chunk.text().get(), cells, gids, error);
}

}  // namespace

TMXTileRect findChunkBounds(const pugi::xml_node& root, int maxDepth) {
    TMXTileRect bounds;
    bool any = false;
    growOver(root, 0, maxDepth, bounds, any);
    return bounds;
}

// After a failure in the loop, tiles still holds the chunks copied before it, so the caller must
// not use it as a whole layer.
bool readChunks(const pugi::xml_node& data, const TMXTileRect& bounds, size_t maxCells, std::vector<uint32_t>& tiles,
                std::string& error) {
    if (bounds.width < 0 || bounds.height < 0 || static_cast<uint64_t>(bounds.width * bounds.height) > maxCells) {
        error = "the chunks cover too large an area";
        return false;
    }
    // Cells that no chunk covers stay 0, the gid of an empty cell.
    tiles.assign(static_cast<size_t>(bounds.width * bounds.height), 0);
    std::vector<uint32_t> gids;
    for (const pugi::xml_node& chunk : data.children("chunk")) {
        TMXTileRect rect = chunkRect(chunk);
        // A chunk without area holds no tiles, however long its other side.
        if (rect.width == 0 || rect.height == 0) {
            continue;
        }
        // The copy below relies on this to stay inside tiles.
        if (!contains(bounds, rect)) {
            error = "a chunk lies outside the map's chunks";
            return false;
        }
        if (!decodeChunk(data, chunk, static_cast<size_t>(rect.width * rect.height), gids, error)) {
            return false;
        }
        for (int64_t row = 0; row < rect.height; ++row) {
            // With bounds at left -16, top 0 and width 32, row 2 of a chunk at 0,0 starts at 2 *
            // 32 + 16 = 80.
            int64_t target = (rect.top - bounds.top + row) * bounds.width + (rect.left - bounds.left);
            std::copy_n(gids.begin() + row * rect.width, rect.width, tiles.begin() + target);
        }
    }
    return true;
}

}  // namespace engine
