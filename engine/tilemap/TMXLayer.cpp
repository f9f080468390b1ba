/*
 * Shows one Tiled layer as a node with a child sprite for each cell whose gid has a picture. init
 * copies the gids and passes each cell to showTile; setTileGID later swaps one cell through
 * hideTile and showTile. _tiles and _sprites run in parallel, row by row from the top. A cell with
 * a gid but no picture has a null sprite and is counted in _withoutPicture, which the show and
 * hide steps must keep in balance.
 */
#include "engine/tilemap/TMXLayer.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileGid.h"

namespace engine {

namespace {

// The flips of a gid as a sprite shows them: a horizontal flip of the picture, then a rotation.
// Tiled swaps x and y first, then flips horizontally, then vertically.
struct SpriteFlip {
    bool flipX = false;
    bool flipY = false;
    float rotation = 0;
};

SpriteFlip spriteFlipFor(uint32_t flags) {
    bool h = (flags & TILE_FLIPPED_HORIZONTALLY) != 0;
    bool v = (flags & TILE_FLIPPED_VERTICALLY) != 0;
    if ((flags & TILE_FLIPPED_DIAGONALLY) == 0) {
        return {h, v, 0};
    }
    // Swapping x and y is a horizontal flip turned a quarter counter-clockwise; a following
    // horizontal flip makes it a quarter clockwise, a vertical one a quarter counter-clockwise.
    if (h && v)
        return {true, false, 90};
    if (h)
        return {false, false, 90};
    if (v)
        return {false, false, -90};
    // The top-left corner shows why: the flip sends it to the top right, and the quarter turn
    // counter-clockwise brings it back, as swapping x and y should.
    return {true, false, -90};
}

}  // namespace

TMXLayer* TMXLayer::create(const TMXLayerInfo& info, const Size& mapTileSize, TMXTileAtlas* atlas) {
    return createAutoreleased<TMXLayer>(info, mapTileSize, atlas);
}

bool TMXLayer::init(const TMXLayerInfo& info, const Size& mapTileSize, TMXTileAtlas* atlas) {
    if (!Node::init() || !atlas) {
        return false;
    }
    _layerName = info.name;
    _layerSize = info.layerSize;
    _mapTileSize = mapTileSize;
    _properties = info.properties;
    _atlas = atlas;
    _tiles = info.tiles;
    // On a size mismatch the layer stays empty but still loads; indexOf then refuses each cell.
    if (_tiles.size() != static_cast<size_t>(info.getWidth()) * static_cast<size_t>(info.getHeight())) {
        _tiles.clear();
    }
    _sprites.assign(_tiles.size(), nullptr);
    setName(info.name);
    setContentSize(Size(_layerSize.width * mapTileSize.width, _layerSize.height * mapTileSize.height));
    // Tiled's offset grows downwards and the node's y upwards, hence the sign.
    setPosition(info.offset.x, -info.offset.y);
    // fmax also turns NaN into 0. An opacity of 0.5 gives 127.5, rounded to 128.
    setOpacity(static_cast<uint8_t>(std::lround(std::fmin(std::fmax(info.opacity, 0.0f), 1.0f) * 255)));
    setVisible(info.visible);
    for (size_t i = 0; i < _tiles.size(); ++i) {
        showTile(i);
    }
    return true;
}

bool TMXLayer::indexOf(const Vec2& cell, size_t& index) const {
    float column = std::floor(cell.x), row = std::floor(cell.y);
    // Written as a negated test so that NaN coordinates are refused too. In a layer 10 wide, cell
    // (2.7, 1.2) passes and becomes index 12.
    if (!(column >= 0 && row >= 0 && column < _layerSize.width && row < _layerSize.height)) {
        return false;
    }
    index = static_cast<size_t>(row) * static_cast<size_t>(_layerSize.width) + static_cast<size_t>(column);
    return index < _tiles.size();
}

Sprite* TMXLayer::getTileAt(const Vec2& cell) const {
    size_t index = 0;
    return indexOf(cell, index) ? _sprites[index] : nullptr;
}

// A cell outside the layer gives gid 0 and no flags, the same as an empty one.
uint32_t TMXLayer::getTileGIDAt(const Vec2& cell, uint32_t* flags) const {
    size_t index = 0;
    uint32_t gid = indexOf(cell, index) ? _tiles[index] : 0;
    if (flags) {
        *flags = tileGidFlags(gid);
    }
    return tileGidWithoutFlags(gid);
}

// The cell's bottom-left corner, with rows counted from the top: with 10 rows of height 32, row 0
// lies at y 288 and row 9 at 0. Cells outside the layer are not refused.
Vec2 TMXLayer::getPositionAt(const Vec2& cell) const {
    return Vec2(std::floor(cell.x) * _mapTileSize.width,
                (_layerSize.height - std::floor(cell.y) - 1) * _mapTileSize.height);
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& cell) {
    size_t index = 0;
    if (!indexOf(cell, index)) {
        return;
    }
    // Must run before the new gid is stored, because hideTile reads the old one to decide whether
    // the count drops. Even an unchanged gid gets a new sprite, so one fetched earlier with
    // getTileAt is no longer shown.
    hideTile(index);
    _tiles[index] = gid;
    showTile(index);
}

void TMXLayer::hideTile(size_t index) {
    if (_sprites[index]) {
        removeChild(_sprites[index], true);
        _sprites[index] = nullptr;
    } else if (tileGidWithoutFlags(_tiles[index]) != 0) {
        --_withoutPicture;
    }
}

void TMXLayer::showTile(size_t index) {
    uint32_t gid = _tiles[index];
    if (tileGidWithoutFlags(gid) == 0) {
        return;
    }
    TMXTilePicture picture;
    if (!_atlas->find(gid, picture)) {
        // The gid stays in _tiles, so getTileGIDAt still reports it while getTileAt gives null.
        ++_withoutPicture;
        return;
    }
    Sprite* sprite = Sprite::createWithTexture(picture.texture, picture.rect);
    SpriteFlip flip = spriteFlipFor(tileGidFlags(gid));
    sprite->setFlippedX(flip.flipX);
    sprite->setFlippedY(flip.flipY);
    sprite->setRotation(flip.rotation);
    // Flips and rotation turn about the centre, so the position below has to be the picture's
    // centre too.
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    auto width = static_cast<size_t>(_layerSize.width);
    Vec2 cell(static_cast<float>(index % width), static_cast<float>(index / width));
    // Pictures hang from the cell's bottom-left corner, moved by the tileset's offset (y down).
    Vec2 bottomLeft = getPositionAt(cell) + Vec2(picture.offset.x, -picture.offset.y);
    // Half the picture's size is added, not half the cell's: a 32 x 48 picture without offset in a
    // cell at (64, 0) is centred at (80, 24) and may rise above its cell.
    sprite->setPosition(bottomLeft + Vec2(picture.rect.size.width / 2, picture.rect.size.height / 2));
    addChild(sprite);
    _sprites[index] = sprite;
}

}  // namespace engine
