// Reads the line-based atlas text into an Atlas: page and region names, then "key: values" lines.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

class AtlasParser {
public:
    AtlasParser(Atlas& atlas, const std::string& directory) : _atlas(atlas), _directory(directory) {}
    void parse(const std::string& text);
    // Page texture coordinates of every region, once the page sizes are known.
    static void computeUVs(Atlas& atlas);

private:
    void readLine(const std::string& line);
    void startPage(const std::string& name);
    void startRegion(const std::string& name);
    void readPageValue(const std::string& key, const std::vector<std::string>& values);
    void readRegionValue(const std::string& key, const std::vector<std::string>& values);
    void finishRegion();

    Atlas& _atlas;
    std::string _directory;
    bool _pageOpen = false;
    bool _regionOpen = false;
    bool _hasOriginal = false;
    bool _hasOffsets = false;
};

}  // namespace engine
