// The pictures the pack builder packed onto atlas pages: "pages.atlas" names every page and, by the
// picture's own file name, the region each picture has on it.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Atlas.h"

namespace engine {

class AtlasPages {
public:
    // The frame list of the pack's pages.
    static constexpr const char* FILE_NAME = "pages.atlas";
    // The region of opaque white every page carries.
    static constexpr const char* WHITE_REGION = "white";

    // Reads the pack's frame list on first use, and again after the asset root changed; a pack
    // without one has no regions.
    const AtlasRegion* findRegion(const std::string& picture);
    const AtlasPage& getPage(const AtlasRegion& region) const { return _atlas->getPage(region); }
    bool isPage(const std::string& name);
    // The texture coordinates of the middle of a page's white region; false when it has none.
    bool findWhiteTexel(const std::string& page, float& u, float& v);
    // The shell's pages and the photo panel's: they stay loaded from house to house.
    static bool isShellPage(const std::string& name);
    // Forgets the frame list, so the next lookup reads it again (a new asset root).
    void reset();

private:
    void load();

    bool _loaded = false;
    std::string _root;
    RefPtr<Atlas> _atlas;
    std::unordered_map<std::string, const AtlasRegion*> _regions;
    std::unordered_map<std::string, int> _pages;
    std::unordered_map<int, const AtlasRegion*> _whites;
};

}  // namespace engine
