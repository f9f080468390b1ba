// A tile layer of a Tiled map: a node whose children are one sprite per filled cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXLayerInfo.h"
#include "engine/tilemap/TMXTileAtlas.h"

namespace engine {

class Sprite;

class TMXLayer : public Node {
public:
    // mapTileSize: the map's grid cell in pixels.
    static TMXLayer* create(const TMXLayerInfo& info, const Size& mapTileSize, TMXTileAtlas* atlas);
    using Node::init;
    bool init(const TMXLayerInfo& info, const Size& mapTileSize, TMXTileAtlas* atlas);
    const char* getKindName() const override { return "TMXLayer"; }

    const std::string& getLayerName() const { return _layerName; }
    // In tiles.
    const Size& getLayerSize() const { return _layerSize; }
    const Size& getMapTileSize() const { return _mapTileSize; }
    const PlistValue& getProperties() const { return _properties; }
    const PlistValue& getProperty(const std::string& key) const { return _properties.get(key); }

    // Cells are (column, row), (0, 0) the top-left tile as Tiled draws it.
    // The sprite of a cell, or null for an empty cell or one outside the layer. Tile sprites are
    // anchored at their centre, which sits at the centre of the picture's place in the layer.
    Sprite* getTileAt(const Vec2& cell) const;
    // The gid of a cell without its flip flags (0 when empty); the flags go to *flags.
    uint32_t getTileGIDAt(const Vec2& cell, uint32_t* flags = nullptr) const;
    // The bottom-left corner of a cell, in the layer's space.
    Vec2 getPositionAt(const Vec2& cell) const;
    // Puts another tile (flags included) in a cell; 0 empties it.
    void setTileGID(uint32_t gid, const Vec2& cell);
    void removeTileAt(const Vec2& cell) { setTileGID(0, cell); }
    // Filled cells whose gid belongs to no tileset; they show nothing.
    size_t getTilesWithoutPicture() const { return _withoutPicture; }

private:
    bool indexOf(const Vec2& cell, size_t& index) const;
    void showTile(size_t index);
    void hideTile(size_t index);

    std::string _layerName;
    Size _layerSize;
    Size _mapTileSize;
    PlistValue _properties;
    std::vector<uint32_t> _tiles;
    // Parallel to _tiles; the sprites are children of this layer.
    std::vector<Sprite*> _sprites;
    RefPtr<TMXTileAtlas> _atlas;
    size_t _withoutPicture = 0;
};

}  // namespace engine
