/*
 * Keeps one retained texture per picture name and fills the map on demand. addImage looks in the
 * map first, then tries to cut the picture from an atlas page, then decodes the file, and falls
 * back to a generated checker. Cutting a region calls addImage again for the page, so pages sit in
 * the same map under their own names and are shared. New textures come back autoreleased; the
 * retain made by addTexture is what keeps them cached.
 */
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PackName.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    // The lambda runs once, on the first call, so the reset hook is registered once. The cache is
    // not deleted, which keeps the captured pointer valid for later resets.
    static TextureCache* cache = [] {
        auto* c = new TextureCache();
        ResetRegistry::add("TextureCache", [c] { c->removeAllTextures(); });
        return c;
    }();
    return cache;
}

Texture2D* TextureCache::createStandIn(const std::string& name) {
    constexpr int kSize = 64, kCell = 8;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Cells alternate by the parity of column plus row: pixel (8, 0) gives 1 + 0, odd, so
            // white, while (8, 8) gives 2, so magenta.
            bool dark = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = &pixels[(y * kSize + x) * 4];
            p[0] = dark ? 200 : 255;
            p[1] = dark ? 0 : 255;
            p[2] = dark ? 200 : 255;
            p[3] = 255;
        }
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), kSize, kSize, true);
    texture->setName(name);
    texture->setStandIn(true);
    texture->autorelease();
    return texture;
}

Texture2D* TextureCache::createMissing(const std::string& name) {
    traceMissing(name);
    return createStandIn(name);
}

Texture2D* TextureCache::decode(const std::string& name, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance().readBytes(name, bytes)) {
        // An empty error tells load that the file could not be read, as opposed to read but
        // broken; load prints a reason only for the second case.
        error.clear();
        return nullptr;
    }
    // Textures hold premultiplied colour so that scaling and blending never show dark fringes.
    auto* texture = new Texture2D();
    if (!texture->initWithPng(bytes.data(), bytes.size(), error)) {
        texture->release();
        return nullptr;
    }
    ++_decodes;
    texture->setName(name);
    texture->autorelease();
    return texture;
}

Texture2D* TextureCache::load(const std::string& name) {
    std::string error;
    Texture2D* texture = decode(name, error);
    if (texture) {
        return texture;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "tulagala: picture %s is broken: %s\n", name.c_str(), error.c_str());
    }
    return createMissing(name);
}

// Null when the page cannot be had or does not match its frame list: the file is loaded instead.
Texture2D* TextureCache::loadRegion(const std::string& name, const AtlasRegion& region) {
    const AtlasPage& frameList = _pages.getPage(region);
    if (!isPackRelativeName(frameList.name)) {
        return nullptr;
    }
    Texture2D* page = addImage(frameList.name);
    // The region's coordinates are measured on a page of the listed size; on a page of another
    // size they would cut out the wrong pixels.
    if (page->isStandIn() || page->getPixelsWide() != frameList.width || page->getPixelsHigh() != frameList.height) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initAsRegion(page, region.x, region.y, region.width, region.height)) {
        delete texture;
        return nullptr;
    }
    texture->setName(name);
    texture->autorelease();
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) {
        return cached;
    }
    Texture2D* texture = nullptr;
    if (const AtlasRegion* region = _pages.findRegion(name)) {
        texture = loadRegion(name, *region);
    }
    if (!texture) {
        texture = load(name);
        // Returned without caching, so the next addImage for this name looks for the file again
        // and can trace the miss once the mute is over.
        if (texture->isStandIn() && TraceMute::isActive()) {
            return texture;
        }
        markWhiteTexel(name, texture);
    }
    addTexture(name, texture);
    return texture;
}

void TextureCache::addDecoded(const std::string& name, Texture2D* texture) {
    ++_decodes;
    markWhiteTexel(name, texture);
    addTexture(name, texture);
}

// A page gets its white region's middle, so colour quads can join its batches.
void TextureCache::markWhiteTexel(const std::string& name, Texture2D* texture) {
    float u = 0, v = 0;
    if (texture && !texture->isStandIn() && _pages.findWhiteTexel(name, u, v)) {
        texture->setWhiteTexel(u, v);
    }
}

// Applies the same page name test as loadRegion, so a read ahead fetches the file that addImage
// would go on to ask for.
std::string TextureCache::fileToDecode(const std::string& name) {
    if (const AtlasRegion* region = _pages.findRegion(name)) {
        const AtlasPage& page = _pages.getPage(*region);
        if (isPackRelativeName(page.name)) {
            return page.name;
        }
    }
    return name;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (!texture) {
        return;
    }
    // Retained before the old entry is released: adding the same texture again under its name goes
    // from 1 to 2 and back to 1, and does not pass through 0.
    texture->retain();
    auto it = _textures.find(name);
    if (it != _textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        _textures.emplace(name, texture);
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = _textures.find(name);
    if (it != _textures.end()) {
        it->second->release();
        _textures.erase(it);
    }
}

// Walks the whole map because one texture may be stored under several names, each entry with its
// own retain.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) {
        entry.second->release();
    }
    _textures.clear();
    _pages.reset();
}

bool TextureCache::isKept(const std::string& name, const Texture2D* texture) const {
    return texture->isStandIn() || AtlasPages::isShellPage(name);
}

void TextureCache::removeUnusedTextures() {
    bool released = true;
    // Releasing a region may leave its page held by the cache alone after the loop has already
    // passed that page, since the map has no useful order. Passes repeat until one releases
    // nothing.
    while (released) {
        released = false;
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (it->second->getReferenceCount() == 1 && !isKept(it->first, it->second)) {
                it->second->release();
                it = _textures.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

TextureCache::Usage TextureCache::getUsage() {
    Usage usage;
    for (const auto& entry : _textures) {
        const Texture2D* texture = entry.second;
        ++usage.textures;
        if (_pages.isPage(entry.first)) {
            ++usage.pages;
        }
        // A region's pixels belong to its page, so counting both would double them: a 1024 x 1024
        // page adds 4194304 bytes and its regions add 0.
        if (!texture->getPage() && !texture->isRenderTarget()) {
            usage.bytes += static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
        }
    }
    return usage;
}

}  // namespace engine
