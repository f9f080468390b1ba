/*
 * Reads a tileset element in two parts: the attributes and picture of the whole set, then its tile
 * children, which may bring properties and pictures of their own. Properties go to a map shared by
 * gid, while pictures stay in the tileset by local id. The caller sets firstGid beforehand because
 * the property keys are built from it.
 */
#include "engine/tilemap/TMXTilesetReader.h"

#include "engine/tilemap/TMXAttributes.h"
#include "engine/tilemap/TMXPropertyReader.h"

namespace engine {

namespace {

TMXTileImage readImage(const pugi::xml_node& image, const std::string& folder) {
    TMXTileImage out;
    out.source = image.attribute("source").value();
    // Without a source the path stays empty too; an empty source is how the rest of the code tells
    // that there is no picture.
    if (!out.source.empty()) {
        out.path = resolveAgainstFolder(folder, out.source);
    }
    out.size.width = readFloatAttribute(image, "width", 0);
    out.size.height = readFloatAttribute(image, "height", 0);
    return out;
}

void readTiles(const pugi::xml_node& element, const std::string& folder, TMXTilesetInfo& info,
               std::map<uint32_t, PlistValue>& tileProperties) {
    for (const pugi::xml_node& tile : element.children("tile")) {
        int id = readIntAttribute(tile, "id", -1);
        // A missing id reads as -1 and is skipped. The sum is made in 64 bits so it cannot wrap,
        // and its limit keeps the gid clear of the four flag bits.
        if (id < 0 || static_cast<uint64_t>(id) + info.firstGid > 0x0fffffffu) {
            continue;
        }
        auto local = static_cast<uint32_t>(id);
        PlistValue properties = readTMXProperties(tile);
        if (properties.size() > 0) {
            // With firstGid 101, tile id 4 stores its properties under 105 but its picture under
            // 4. A repeated id replaces the earlier entry.
            tileProperties[info.firstGid + local] = std::move(properties);
        }
        if (pugi::xml_node image = tile.child("image")) {
            TMXTileImage picture = readImage(image, folder);
            if (!picture.source.empty()) {
                info.tileImages[local] = picture;
            }
        }
    }
}

}  // namespace

void readTMXTileset(const pugi::xml_node& element, const std::string& folder, TMXTilesetInfo& info,
                    std::map<uint32_t, PlistValue>& tileProperties) {
    info.name = element.attribute("name").value();
    info.tileSize.width = readFloatAttribute(element, "tilewidth", 0);
    info.tileSize.height = readFloatAttribute(element, "tileheight", 0);
    info.spacing = readFloatAttribute(element, "spacing", 0);
    info.margin = readFloatAttribute(element, "margin", 0);
    info.columns = readIntAttribute(element, "columns", 0);
    info.tileCount = readIntAttribute(element, "tilecount", 0);
    if (pugi::xml_node offset = element.child("tileoffset")) {
        info.tileOffset.x = readFloatAttribute(offset, "x", 0);
        info.tileOffset.y = readFloatAttribute(offset, "y", 0);
    }
    if (pugi::xml_node image = element.child("image")) {
        info.image = readImage(image, folder);
    }
    readTiles(element, folder, info, tileProperties);
    // Comes last because it needs the tile size, spacing, margin and picture size read above.
    info.completeFromImage();
}

}  // namespace engine
