/*
 * Maps a gid to the texture, rectangle and offset it is drawn with. find picks the tileset and the
 * tile's picture, and picture fetches the texture through a map keyed by resolved name, so tiles
 * sharing a file share one texture.
 */
#include "engine/tilemap/TMXTileAtlas.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PackName.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/TileGid.h"

namespace engine {

namespace {

// The picture beside the file that names it, else the bare name in the asset folders. A source
// that could leave the pack stays as written, for its "missing" line.
std::string pictureName(const TMXTileImage& image) {
    if (!isPackRelativeName(image.source)) {
        return image.source;
    }
    if (!image.path.empty() && FileUtils::isFile(image.path)) {
        // The normalized absolute path lets different spellings of one file, such as a/../b.png
        // and b.png, share a cache key.
        return std::filesystem::absolute(image.path).lexically_normal().string();
    }
    return std::filesystem::path(image.source).filename().string();
}

}  // namespace

TMXTileAtlas* TMXTileAtlas::create(const std::vector<TMXTilesetInfo>& tilesets) {
    return createAutoreleased<TMXTileAtlas>(tilesets);
}

// Keeps its own copy, so the caller's list may change or go away afterwards.
bool TMXTileAtlas::init(const std::vector<TMXTilesetInfo>& tilesets) {
    _tilesets = tilesets;
    return true;
}

Texture2D* TMXTileAtlas::picture(const TMXTileImage& image) {
    std::string name = pictureName(image);
    auto it = _textures.find(name);
    if (it != _textures.end()) {
        return it->second.get();
    }
    // Repeats the test of pictureName, so a refused source never reaches addImage.
    Texture2D* texture = isPackRelativeName(image.source) ? TextureCache::getInstance()->addImage(name)
                                                          : TextureCache::createMissing(name);
    _textures[name] = texture;
    return texture;
}

bool TMXTileAtlas::find(uint32_t gid, TMXTilePicture& out) {
    const TMXTilesetInfo* tileset = findTilesetForGid(_tilesets, gid);
    if (!tileset) {
        return false;
    }
    // Cannot wrap below 0, as the tileset found starts at or below the gid. With firstGid 1, gid
    // 0x80000005 loses its flip flag and gives local tile 4.
    uint32_t local = tileGidWithoutFlags(gid) - tileset->firstGid;
    auto own = tileset->tileImages.find(local);
    if (own != tileset->tileImages.end()) {
        out.texture = picture(own->second);
        // A tile with its own picture shows all of it; the others are cut from the shared one.
        out.rect = Rect(Vec2(), out.texture->getContentSize());
    } else {
        out.texture = picture(tileset->image);
        out.rect = tileset->getRectForLocalId(local);
    }
    out.offset = tileset->tileOffset;
    return out.texture != nullptr;
}

}  // namespace engine
