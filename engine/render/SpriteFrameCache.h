// Sprite frames by picture name: a frame per picture, made on first use.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The frame for a picture name; made from the whole picture when not added before.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Forgets the frames only the cache holds, so their textures can be released.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, SpriteFrame*> _frames;
};

}  // namespace engine
