/*
 * Clears unused sprite frames before unused textures, so a texture kept in use only by such a
 * frame can go in the same call.
 */
#include "engine/render/PictureRelease.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

void releaseUnusedPictures() {
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace engine
