/*
 * Finds the atlas page and region that hold a packed picture. The lookups call load(), which
 * returns at once while the asset root is unchanged and otherwise rebuilds the maps from the frame
 * list. The maps point into the regions owned by _atlas, so a region pointer handed out goes stale
 * on reset() or a change of root.
 */
#include "engine/render/AtlasPages.h"

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {

void AtlasPages::load() {
    FileUtils& files = FileUtils::getInstance();
    if (_loaded && _root == files.getAssetRoot()) {
        return;
    }
    reset();
    // Set before reading, so a pack without a frame list is not searched again on every lookup.
    _loaded = true;
    _root = files.getAssetRoot();
    std::string text;
    if (!files.exists(FILE_NAME) || !files.readText(FILE_NAME, text)) {
        return;
    }
    _atlas.reset(Atlas::createFromText(text, SkeletonFiles::directoryOf(files.fullPathForName(FILE_NAME))));
    const std::vector<AtlasPage>& pages = _atlas->getPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        _pages.emplace(pages[i].name, static_cast<int>(i));
    }
    for (const AtlasRegion& region : _atlas->getRegions()) {
        const AtlasPage& page = _atlas->getPage(region);
        if (region.name == WHITE_REGION) {
            // White regions share one name, so they are kept by page index and stay out of the
            // picture map.
            _whites.emplace(region.pageIndex, &region);
            continue;
        }
        // Pages are packed upright, and only where the page says its size.
        if (!region.isRotated() && page.width > 0 && page.height > 0) {
            _regions.emplace(region.name, &region);
        }
    }
}

const AtlasRegion* AtlasPages::findRegion(const std::string& picture) {
    load();
    auto it = _regions.find(picture);
    return it == _regions.end() ? nullptr : it->second;
}

bool AtlasPages::isPage(const std::string& name) {
    load();
    return _pages.count(name) > 0;
}

bool AtlasPages::isShellPage(const std::string& name) {
    return name.rfind("pages/shell", 0) == 0 || name.rfind("pages/printscreen", 0) == 0;
}

bool AtlasPages::findWhiteTexel(const std::string& page, float& u, float& v) {
    if (!isPage(page)) {
        return false;
    }
    // isPage() has loaded the list and found the name, so the index operator adds no entry.
    auto it = _whites.find(_pages[page]);
    if (it == _whites.end()) {
        return false;
    }
    u = (it->second->u + it->second->u2) / 2;
    v = (it->second->v + it->second->v2) / 2;
    return true;
}

void AtlasPages::reset() {
    _loaded = false;
    _regions.clear();
    _pages.clear();
    _whites.clear();
    _atlas.reset();
}

}  // namespace engine
