// Feeds arbitrary bytes to the TMX reader and looks up everything the map it returns names.
// Text after a line "--tsx--" is served as every external tileset the map names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tilemap/TMXReader.h"

namespace {

// Looks up the tileset and properties of each tile, then the bounds of each object. The sum only
// serves to make the results count.
size_t walk(const engine::TMXMapInfo& map) {
    size_t count = map.tilesets.size() + map.objectGroups.size() + map.properties.size();
    for (const engine::TMXLayerInfo& layer : map.layers) {
        for (uint32_t gid : layer.tiles) {
            if (const engine::TMXTilesetInfo* tileset = map.getTilesetForGid(gid)) {
                // The mask clears the top four bits, where TMX keeps its flip flags: 0x80000005
                // becomes 5. The other lookups get the number with its flags.
                count += static_cast<size_t>(tileset->getRectForLocalId(gid & 0x0fffffffu).size.width > 0);
            }
            count += map.getPropertiesForGid(gid).size();
        }
        // The far corner is the last cell of the layer. With a width or height of 0 the same call
        // asks for a place outside it.
        count += static_cast<size_t>(layer.getGidAt(layer.getWidth() - 1, layer.getHeight() - 1) & 1);
    }
    for (const engine::TMXObjectGroup& group : map.objectGroups) {
        for (const engine::TMXObject& object : group.objects) {
            count += static_cast<size_t>(object.getBounds().size.width > 0) + object.points.size();
        }
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    const std::string separator = "\n--tsx--\n";
    size_t split = input.find(separator);
    // Without a separator split is npos, and substr then takes the whole input as the map.
    std::string tmx = input.substr(0, split);
    std::string tsx = split == std::string::npos ? std::string() : input.substr(split + separator.size());
    auto loader = [&tsx](const std::string& path, std::string& text, std::string& found) {
        // Without a second part each external tileset counts as not found. Otherwise all paths get
        // the same text, and the path asked for is handed back as the place it was found.
        if (tsx.empty())
            return false;
        text = tsx;
        found = path;
        return true;
    };
    engine::TMXMapInfo map;
    engine::TMXReadReport report;
    std::string error;
    if (engine::TMXReader::parse(tmx, "maps", loader, map, report, error)) {
        volatile size_t sink = walk(map);
        (void)sink;
    }
    return 0;
}
