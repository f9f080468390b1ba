// Textures by file name: one decode per name, lookups afterwards.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/AtlasPages.h"

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture, or the picture loaded now; a missing or broken picture gives
    // a checker stand-in (cached too, so the miss is traced once; not while the trace is muted,
    // for a quiet read ahead). A picture packed on an atlas page gives its region of the page
    // (see AtlasPages), the page loaded once for all.
    Texture2D* addImage(const std::string& name);
    // Caches a picture decoded elsewhere (read ahead a part at a time), counted as a decode.
    void addDecoded(const std::string& name, Texture2D* texture);
    Texture2D* getTextureForKey(const std::string& name) const;
    // The file a picture's pixels come from: its page when it is packed, else the name itself.
    std::string fileToDecode(const std::string& name);
    void addTexture(const std::string& name, Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Releases the textures only the cache holds (regions first, so their pages follow), except
    // the shell's pages and the stand-ins of missing pictures.
    void removeUnusedTextures();
    size_t getTextureCount() const { return _textures.size(); }
    // Decodes done since the start, for tests and benchmarks.
    size_t getDecodeCount() const { return _decodes; }
    // What the cache holds: textures, atlas pages among them, and bytes of pixels.
    struct Usage {
        size_t textures = 0;
        size_t pages = 0;
        size_t bytes = 0;
    };
    Usage getUsage();

    // The 64 x 64 checker shown for missing pictures.
    static Texture2D* createStandIn(const std::string& name);
    // One "missing" line for name and the checker, for a picture that cannot be had.
    static Texture2D* createMissing(const std::string& name);

private:
    TextureCache() = default;
    Texture2D* load(const std::string& name);
    // The picture's texture, not yet cached; null with the reason when it cannot be had.
    Texture2D* decode(const std::string& name, std::string& error);
    Texture2D* loadRegion(const std::string& name, const AtlasRegion& region);
    bool isKept(const std::string& name, const Texture2D* texture) const;
    void markWhiteTexel(const std::string& name, Texture2D* texture);

    std::unordered_map<std::string, Texture2D*> _textures;
    size_t _decodes = 0;
    AtlasPages _pages;
};

}  // namespace engine
