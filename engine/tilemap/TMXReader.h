// Reads Tiled TMX maps (orthogonal) with their embedded and external (.tsx) tilesets.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

// What went wrong inside a map that still reads; the parts concerned are left empty.
struct TMXReadReport {
    std::vector<std::string> warnings;
    // Files the map names (external tilesets) that could not be found or read.
    std::vector<std::string> unreadableFiles;
};

class TMXReader {
public:
    // A layer larger than this many cells is left empty.
    static constexpr size_t MAX_LAYER_CELLS = size_t{1} << 20;

    // Reads a file the map names, given its path resolved against the map's folder; fills text
    // and the path it was found at, or returns false.
    using SourceLoader = std::function<bool(const std::string& path, std::string& text, std::string& foundPath)>;

    // Parses TMX text; folder is the map file's folder. Returns false, with the reason in error,
    // when the text is no map at all.
    static bool parse(const std::string& xml, const std::string& folder, const SourceLoader& loader, TMXMapInfo& map,
                      TMXReadReport& report, std::string& error);

    // Loads a map by asset name or path. An unreadable map or tileset file gives one "missing"
    // trace line each (the map then reads as empty, and false is returned); problems inside the
    // map give one "log" line each.
    static bool load(const std::string& name, TMXMapInfo& map);

    // Reads TMX text with the lines load gives, naming the map `name` in them.
    static bool read(const std::string& name, const std::string& xml, const std::string& folder, TMXMapInfo& map);

    // Looks a named file up beside the map first, then by its bare name in the asset folders.
    static bool loadBesideOrFromAssets(const std::string& path, std::string& text, std::string& foundPath);
};

}  // namespace engine
