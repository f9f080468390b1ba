#include "engine/render/Atlas.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/PackName.h"
#include "engine/render/AtlasParser.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {

void AtlasRegion::mapUV(float s, float t, float& outU, float& outV) const {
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
    // An empty file, or one with no region the parser can read, is as good as missing: its
    // pages (if any) would show nothing, so their pictures are not loaded.
    if (atlas->isEmpty()) {
        traceMissing(file);
        return atlas;
    }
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

// The cache premultiplies what it loads; a premultiplied page would come out twice as dark at
// its soft edges, so it is kept under a key of its own.
Texture2D* Atlas::pageTexture(const AtlasPage& page) {
    // The page line comes from the file: a name that could leave the pack is not looked up.
    if (!isPackRelativeName(page.name)) {
        return TextureCache::createMissing(page.name);
    }
    TextureCache* cache = TextureCache::getInstance();
    if (!page.premultipliedAlpha) {
        return cache->addImage(page.path);
    }
    std::string key = page.path + "#premultiplied";
    if (Texture2D* cached = cache->getTextureForKey(key)) {
        return cached;
    }
    Image image;
    if (!image.initWithImageFile(page.path)) {
        return cache->addImage(page.path);  // the cache's stand-in and its "missing" line
    }
    image.setPremultipliedAlpha(true);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    texture->setName(page.path);
    cache->addTexture(key, texture);
    texture->release();
    return texture;
}

void Atlas::loadTextures() {
    for (AtlasPage& page : _pages) {
        if (page.texture) {
            continue;
        }
        page.texture = pageTexture(page);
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
    AtlasParser::computeUVs(*this);
}

}  // namespace engine
