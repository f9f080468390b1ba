/*
 * Remembers the outline computed for a texture and rect, so the pixel scan runs again only when
 * the texture's revision has moved on. A lookup compares revisions first, then fetches the pixels
 * and stores the new result under the same key. The returned reference points into the map or at a
 * shared empty outline, so it must not be kept across a later lookup or clear.
 */
#include "engine/render/SpriteOutlineCache.h"

#include <functional>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Entries of textures long gone are dropped all at once past this many.
constexpr size_t kMostEntries = 8192;

size_t mixed(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

}  // namespace

SpriteOutlineCache* SpriteOutlineCache::getInstance() {
    static SpriteOutlineCache cache;
    return &cache;
}

size_t SpriteOutlineCache::KeyHash::operator()(const Key& key) const {
    std::hash<float> hashFloat;
    size_t seed = std::hash<const Texture2D*>()(key.texture);
    seed = mixed(seed, hashFloat(key.rect.origin.x));
    seed = mixed(seed, hashFloat(key.rect.origin.y));
    seed = mixed(seed, hashFloat(key.rect.size.width));
    return mixed(seed, hashFloat(key.rect.size.height));
}

const SpriteOutline& SpriteOutlineCache::outlineOf(const Texture2D* texture, const Rect& rect) {
    static const SpriteOutline kNone;
    if (!texture) {
        return kNone;
    }
    Key key{texture, rect};
    auto found = _entries.find(key);
    // Checked before getPixels, which may have to read released pixels back from the GPU; a hit
    // avoids that.
    if (found != _entries.end() && found->second.revision == texture->getRevision()) {
        return found->second.outline;
    }
    const std::vector<uint8_t>& pixels = texture->getPixels();
    size_t expected = static_cast<size_t>(texture->getPixelsWide()) * static_cast<size_t>(texture->getPixelsHigh()) * 4;
    // Four bytes per texel: a 16 x 16 texture needs 1024 bytes before the scan may run.
    if (pixels.empty() || pixels.size() < expected) {
        if (found != _entries.end()) {
            _entries.erase(found);
        }
        return kNone;
    }
    // Recomputing a key already present adds no entry, so only a new key can empty the map.
    if (found == _entries.end() && _entries.size() >= kMostEntries) {
        _entries.clear();
    }
    Entry& entry = _entries[key];
    entry.revision = texture->getRevision();
    entry.outline = computeSpriteOutline(pixels.data(), texture->getPixelsWide(), texture->getPixelsHigh(), rect,
                                         texture->hasPremultipliedAlpha());
    return entry.outline;
}

}  // namespace engine
