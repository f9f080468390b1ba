/*
 * Keeps sprite frames in a map by name and holds one reference on each, taken in addSpriteFrame
 * and given back when the entry is removed or replaced. A lookup that misses loads the picture
 * through the texture cache, wraps the whole of it in a frame and stores that by the same add
 * path. Lookups hand out the pointer without retaining it for the caller.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/ResetRegistry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = [] {
        auto* c = new SpriteFrameCache();
        // A reset empties the cache but keeps the object, so pointers from getInstance stay valid.
        ResetRegistry::add("SpriteFrameCache", [c] { c->removeSpriteFrames(); });
        return c;
    }();
    return cache;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        return it->second;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
    frame->setName(name);
    addSpriteFrame(frame, name);
    return frame;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    // Retained before the old entry is released: adding the same frame again under its name could
    // otherwise free it first.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames.emplace(name, frame);
    }
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return _frames.count(name) > 0; }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        _frames.erase(it);
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : _frames) {
        entry.second->release();
    }
    _frames.clear();
}

}  // namespace engine
