/*
 * Builds an atlas from text or a file, finds its regions by name and maps picture coordinates to
 * page coordinates. Loading from a file parses the text first, then fetches the page textures; the
 * atlas retains each one until its destructor.
 */
#include "engine/skeleton/Atlas.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/AtlasParser.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {

void AtlasRegion::mapUV(float s, float t, float& outU, float& outV) const {
    // A rotated picture lies on its side: s runs up the page from v2 to v and t runs from u to u2,
    // so its top-left corner (0, 0) lands at (u, v2).
    if (isRotated()) {
        outU = u + t * (u2 - u);
        outV = v2 - s * (v2 - v);
    } else {
        outU = u + s * (u2 - u);
        outV = v + t * (v2 - v);
    }
}

Atlas* Atlas::createFromText(const std::string& text, const std::string& directory) {
    auto* atlas = new Atlas();
    AtlasParser(*atlas, directory).parse(text);
    atlas->autorelease();
    return atlas;
}

Atlas* Atlas::createFromFile(const std::string& file) {
    std::string text;
    if (!SkeletonFiles::readText(file, text)) {
        traceMissing(file);
        return createFromText("", "");
    }
    Atlas* atlas = createFromText(text, SkeletonFiles::directoryOf(SkeletonFiles::resolve(file)));
    atlas->loadTextures();
    return atlas;
}

Atlas::~Atlas() {
    for (AtlasPage& page : _pages) {
        if (page.texture) {
            page.texture->release();
        }
    }
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& region : _regions) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

void Atlas::loadTextures() {
    for (AtlasPage& page : _pages) {
        // Pages that already have a texture are skipped, so a repeated call does not retain it
        // twice.
        if (page.texture) {
            continue;
        }
        page.texture = TextureCache::getInstance()->addImage(page.path);
        page.texture->retain();
        if (page.linearFilter) {
            page.texture->setAntiAliasTexParameters();
        } else {
            page.texture->setAliasTexParameters();
        }
        if (page.width <= 0 || page.height <= 0) {
            page.width = page.texture->getPixelsWide();
            page.height = page.texture->getPixelsHigh();
        }
    }
    // Must follow the loop, because a page without a stated size has just taken its texture's.
    AtlasParser::computeUVs(*this);
}

}  // namespace engine
