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
    // Pages whose name starts so hold the shell's pictures: they stay loaded from house to house.
    static constexpr const char* SHELL_PREFIX = "pages/shell";

    // Reads the pack's frame list on first use; a pack without one has no regions.
    const AtlasRegion* findRegion(const std::string& picture);
    const AtlasPage& getPage(const AtlasRegion& region) const { return _atlas->getPage(region); }
    bool isPage(const std::string& name);
    static bool isShellPage(const std::string& name);
    // Forgets the frame list, so the next lookup reads it again (a new asset root).
    void reset();

private:
    void load();

    bool _loaded = false;
    RefPtr<Atlas> _atlas;
    std::unordered_map<std::string, const AtlasRegion*> _regions;
    std::unordered_map<std::string, int> _pages;
};

}  // namespace engine
