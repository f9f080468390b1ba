// Sprite outlines by texture and rect, computed once from the texture's pixels in memory.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/SpriteOutline.h"

namespace engine {

class Texture2D;

class SpriteOutlineCache {
public:
    static SpriteOutlineCache* getInstance();

    // The outline of rect in texture, computed on the first call and again after the texture's
    // pixels change (its revision). Empty when the quad is to be drawn, also when the texture has no
    // pixels in memory and no outline of this revision was kept.
    const SpriteOutline& outlineOf(const Texture2D* texture, const Rect& rect);
    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }

private:
    struct Key {
        const Texture2D* texture;
        Rect rect;
        bool operator==(const Key& o) const { return texture == o.texture && rect == o.rect; }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        uint64_t revision = 0;
        SpriteOutline outline;
    };

    SpriteOutlineCache() = default;
    std::unordered_map<Key, Entry, KeyHash> _entries;
};

}  // namespace engine
