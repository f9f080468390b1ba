/*
 * Turns the XML text of a tile map into a TMXMapInfo: its sizes, properties, tilesets, tile layers
 * and object groups. load fetches the file and hands its text to read, which runs parse with
 * loadBesideOrFromAssets as the source loader and then prints what the report gathered. parse
 * looks for a <map> root and leaves the walk to a one-use DocumentReader, which writes straight
 * into the caller's map. Trouble inside a tileset or layer goes into the report and the walk
 * continues; parse fails just for text that is not well-formed or has no <map> root.
 */
#include "engine/tilemap/TMXReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PackName.h"
#include "engine/tilemap/TMXAttributes.h"
#include "engine/tilemap/TMXChunks.h"
#include "engine/tilemap/TMXObjectReader.h"
#include "engine/tilemap/TMXPropertyReader.h"
#include "engine/tilemap/TMXTileData.h"
#include "engine/tilemap/TMXTileElements.h"
#include "engine/tilemap/TMXTilesetReader.h"

namespace engine {

namespace {

// Groups nest; deeper than this is taken for a broken file.
constexpr int kMaxGroupDepth = 64;

// What enclosing groups hand down to the layers inside them.
struct GroupState {
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
};

// A bare file name gives an empty string, as it has no parent path.
std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// State of one walk over a <map>. The loader, map and report are references to the arguments of
// parse, so an instance must not outlive that call.
class DocumentReader {
public:
    DocumentReader(const std::string& folder, const TMXReader::SourceLoader& loader, TMXMapInfo& map,
                   TMXReadReport& report)
        : _folder(folder), _loader(loader), _map(map), _report(report) {}

    // The order matters: map and tile sizes come first, because layers without a size of their own
    // and the pixel height used for objects depend on them. On infinite maps the chunk bounds must
    // replace the size before any layer is read.
    void readMap(const pugi::xml_node& root) {
        _map.orientation = root.attribute("orientation") ? root.attribute("orientation").value() : "orthogonal";
        if (_map.orientation != "orthogonal") {
            warn("orientation \"" + _map.orientation + "\" is laid out as orthogonal");
        }
        _map.mapSize.width = static_cast<float>(std::max(0, readIntAttribute(root, "width", 0)));
        _map.mapSize.height = static_cast<float>(std::max(0, readIntAttribute(root, "height", 0)));
        _map.tileSize.width = std::max(0.0f, readFloatAttribute(root, "tilewidth", 0));
        _map.tileSize.height = std::max(0.0f, readFloatAttribute(root, "tileheight", 0));
        _infinite = readFlagAttribute(root, "infinite", false);
        if (_infinite) {
            coverEveryChunk(root);
        }
        _map.properties = readTMXProperties(root);
        for (const pugi::xml_node& tileset : root.children("tileset")) {
            readTileset(tileset);
        }
        // Ascending firstGid matches a lookup that wants the last tileset starting at or below a
        // gid. The stable sort keeps tilesets with equal firstGid in file order.
        std::stable_sort(_map.tilesets.begin(), _map.tilesets.end(),
                         [](const TMXTilesetInfo& a, const TMXTilesetInfo& b) { return a.firstGid < b.firstGid; });
        readLayers(root, GroupState(), 0);
    }

private:
    void warn(const std::string& text) { _report.warnings.push_back(text); }

    // An infinite map becomes a fixed one over all its chunks, its top-left chunk tile cell (0, 0).
    void coverEveryChunk(const pugi::xml_node& root) {
        _chunkBounds = findChunkBounds(root, kMaxGroupDepth);
        // The limit is inclusive: 1024 x 1024 tiles is exactly 1048576 and passes, 1024 x 1025
        // does not. A negative product would turn into a huge unsigned number and be refused too.
        if (static_cast<uint64_t>(_chunkBounds.width * _chunkBounds.height) > TMXReader::MAX_LAYER_CELLS) {
            warn("the chunks of this infinite map cover too large an area; its layers are left empty");
            // The default rectangle then also supplies the map size below and the origin used for
            // objects.
            _chunkBounds = TMXTileRect();
            _chunksTooLarge = true;
        }
        _map.mapSize.width = static_cast<float>(_chunkBounds.width);
        _map.mapSize.height = static_cast<float>(_chunkBounds.height);
    }

    void readTileset(const pugi::xml_node& element) {
        TMXTilesetInfo info;
        // Gid 0 stands for an empty cell, so no tileset may start there; a 0 is raised to 1.
        info.firstGid = std::max<uint32_t>(1, readGidAttribute(element, "firstgid"));
        std::string source = element.attribute("source").value();
        if (source.empty()) {
            readTMXTileset(element, _folder, info, _map.tileProperties);
        } else {
            // firstGid is already set from the map's own element; the external file supplies the
            // rest.
            readExternalTileset(source, info);
        }
        _map.tilesets.push_back(std::move(info));
    }

    // A tileset that cannot be read stays in the list with no tiles, so its gids show nothing. A
    // source that could leave the pack is not looked up.
    void readExternalTileset(const std::string& source, TMXTilesetInfo& info) {
        // The source serves as the name for a tileset that cannot be read.
        info.name = source;
        std::string text, found;
        // The tests must stay in this order: calling an empty std::function throws, so _loader is
        // checked before it is called.
        if (!isPackRelativeName(source) || !_loader || !_loader(resolveAgainstFolder(_folder, source), text, found)) {
            _report.unreadableFiles.push_back(source);
            return;
        }
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        pugi::xml_node root = document.child("tileset");
        if (!parsed || !root) {
            _report.unreadableFiles.push_back(source);
            warn("tileset " + source + " is broken: " + (parsed ? "no <tileset> element" : parsed.description()));
            return;
        }
        // Pictures are resolved from where the tileset file was found, not from the map: one found
        // at maps/sets/a.tsx gives the folder maps/sets.
        readTMXTileset(root, folderOf(found), info, _map.tileProperties);
    }

    // Walks children in document order, so layers inside groups land in one flat list in the order
    // they are drawn up in the file. Elements of other kinds are skipped. Recurses through
    // readGroup, which raises the depth.
    void readLayers(const pugi::xml_node& parent, const GroupState& state, int depth) {
        for (const pugi::xml_node& child : parent.children()) {
            std::string kind = child.name();
            if (kind == "layer") {
                readTileLayer(child, state);
            } else if (kind == "objectgroup") {
                readObjectGroup(child, state);
            } else if (kind == "group") {
                readGroup(child, state, depth);
            }
        }
    }

    void readGroup(const pugi::xml_node& group, const GroupState& state, int depth) {
        // Children of <map> are at depth 0, so groups at depths 0 to 63 are read and one at depth
        // 64 is dropped with its content. This bounds the recursion.
        if (depth >= kMaxGroupDepth) {
            warn("groups nest too deep; the inner ones are left out");
            return;
        }
        readLayers(group, inner(group, state), depth + 1);
    }

    // Combines an element's own attributes with what it inherits: offsets add, opacities multiply,
    // and one hidden ancestor hides everything below. A layer at opacity 0.5 in a group at 0.5
    // gets 0.25; offsets 10 and 5 give 15.
    static GroupState inner(const pugi::xml_node& element, const GroupState& outer) {
        GroupState state;
        state.offset =
            outer.offset + Vec2(readFloatAttribute(element, "offsetx", 0), readFloatAttribute(element, "offsety", 0));
        state.opacity = outer.opacity * readFloatAttribute(element, "opacity", 1);
        state.visible = outer.visible && readFlagAttribute(element, "visible", true);
        return state;
    }

    void readTileLayer(const pugi::xml_node& element, const GroupState& outer) {
        GroupState state = inner(element, outer);
        TMXLayerInfo layer;
        layer.name = element.attribute("name").value();
        // 64-bit sides keep the product below from overflowing: 100000 x 100000 is 10000000000,
        // beyond 32 bits.
        const int64_t width = layerSide(element, "width", _map.mapSize.width);
        const int64_t height = layerSide(element, "height", _map.mapSize.height);
        layer.opacity = state.opacity;
        layer.visible = state.visible;
        layer.offset = state.offset;
        layer.properties = readTMXProperties(element);
        // Sizes are checked before they are used: a layer beyond the limit is left empty, 0 x 0.
        if (static_cast<uint64_t>(width * height) > TMXReader::MAX_LAYER_CELLS) {
            warn("layer " + layer.name + " is too large; it is left empty");
        } else {
            layer.layerSize = Size(static_cast<float>(width), static_cast<float>(height));
            readLayerData(element.child("data"), layer, static_cast<size_t>(width * height));
        }
        _map.layers.push_back(std::move(layer));
    }

    // A side of a tile layer in tiles: its own attribute, or the map's (always on infinite maps).
    int64_t layerSide(const pugi::xml_node& element, const char* name, float mapSide) const {
        if (!element.attribute(name) || _infinite) {
            return static_cast<int64_t>(mapSide);
        }
        return std::max(0, readIntAttribute(element, name, 0));
    }

    void readLayerData(const pugi::xml_node& data, TMXLayerInfo& layer, size_t cells) {
        // No warning here, since coverEveryChunk has already given one for the whole map.
        if (_chunksTooLarge) {
            return;
        }
        std::string encoding = data.attribute("encoding").value();
        std::string error;
        // Infinite maps go to the chunk reader whatever the encoding. Otherwise no encoding means
        // <tile> elements, and a named one means text. A layer without <data> gives a null node
        // with empty attributes, so on a fixed map it takes the <tile> path.
        bool decoded = _infinite ? readChunks(data, _chunkBounds, TMXReader::MAX_LAYER_CELLS, layer.tiles, error)
                       : encoding.empty() ? readTileElements(data, cells, layer.tiles, error)
                                          : decodeTileData(encoding, data.attribute("compression").value(),
                                                           data.text().get(), cells, layer.tiles, error);
        if (!decoded) {
            // Drops any partly read cells. layerSize stays set, so users of the layer must check
            // that tiles is not empty before indexing by cell.
            layer.tiles.clear();
            warn("layer " + layer.name + ": " + error + "; it is left empty");
        }
    }

    void readObjectGroup(const pugi::xml_node& element, const GroupState& outer) {
        // Objects of infinite maps are placed from the map's origin, which need not be its top-left.
        Vec2 origin(static_cast<float>(_chunkBounds.left) * _map.tileSize.width,
                    static_cast<float>(_chunkBounds.top) * _map.tileSize.height);
        // Subtracting the origin shifts objects along with the tiles: a left edge at tile -16 with
        // 32 pixel tiles is an origin of -512, so objects move 512 pixels right. Just the
        // enclosing offset is passed; the group's own opacity and visibility are already in the
        // result and are combined with the outer ones below.
        TMXObjectGroup group = readTMXObjectGroup(element, outer.offset - origin, _map.getPixelSize().height);
        group.opacity *= outer.opacity;
        group.visible = group.visible && outer.visible;
        _map.objectGroups.push_back(std::move(group));
    }

    std::string _folder;
    const TMXReader::SourceLoader& _loader;
    TMXMapInfo& _map;
    TMXReadReport& _report;
    bool _infinite = false;
    TMXTileRect _chunkBounds;
    bool _chunksTooLarge = false;
};

}  // namespace

// The map is reset first, so a failure leaves it empty. The report is appended to, not cleared,
// and may hold entries even when true is returned.
bool TMXReader::parse(const std::string& xml, const std::string& folder, const SourceLoader& loader, TMXMapInfo& map,
                      TMXReadReport& report, std::string& error) {
    map = TMXMapInfo();
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    pugi::xml_node root = document.child("map");
    if (!root) {
        error = "no <map> element";
        return false;
    }
    DocumentReader(folder, loader, map, report).readMap(root);
    return true;
}

bool TMXReader::loadBesideOrFromAssets(const std::string& path, std::string& text, std::string& foundPath) {
    FileUtils& files = FileUtils::getInstance();
    std::vector<uint8_t> bytes;
    if (FileUtils::isFile(path) && FileUtils::readFile(path, bytes)) {
        foundPath = path;
    } else {
        // The folder part is dropped here: maps/sets/a.tsx is searched for as a.tsx. This also
        // runs when the file exists but cannot be read.
        foundPath = files.fullPathForName(std::filesystem::path(path).filename().string());
        if (foundPath.empty() || !FileUtils::readFile(foundPath, bytes)) {
            return false;
        }
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool TMXReader::load(const std::string& name, TMXMapInfo& map) {
    map = TMXMapInfo();
    std::string path = FileUtils::getInstance().fullPathForName(name);
    std::vector<uint8_t> bytes;
    if (path.empty() || !FileUtils::readFile(path, bytes)) {
        traceMissing(name);
        return false;
    }
    // The folder comes from the path found, not from the name asked for, so files named by the map
    // resolve beside the real file.
    return read(name, std::string(bytes.begin(), bytes.end()), folderOf(path), map);
}

bool TMXReader::read(const std::string& name, const std::string& xml, const std::string& folder, TMXMapInfo& map) {
    TMXReadReport report;
    std::string error;
    // The loader is wrapped in a temporary std::function that lives until parse returns, which
    // covers the reader's reference to it.
    if (!parse(xml, folder, loadBesideOrFromAssets, map, report, error)) {
        std::fprintf(stderr, "tulagala: tile map %s is broken: %s\n", name.c_str(), error.c_str());
        traceMissing(name);
        map = TMXMapInfo();
        return false;
    }
    // These files do not make the read fail. A tileset that was found but is broken shows up
    // twice, here and among the warnings.
    for (const std::string& file : report.unreadableFiles) {
        traceMissing(file);
    }
    for (const std::string& warning : report.warnings) {
        logText("TMX " + name + ": " + warning);
    }
    return true;
}

}  // namespace engine
