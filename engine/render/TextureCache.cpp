#include "engine/render/TextureCache.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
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

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) {
        return cached;
    }
    Texture2D* texture = load(name);
    if (texture->isStandIn() && TraceMute::isActive()) {
        return texture;
    }
    addTexture(name, texture);
    return texture;
}

void TextureCache::addDecoded(const std::string& name, Texture2D* texture) {
    ++_decodes;
    addTexture(name, texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (!texture) {
        return;
    }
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
}

}  // namespace engine
