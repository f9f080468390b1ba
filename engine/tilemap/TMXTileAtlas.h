// The pictures of a map's tiles: finds the texture and rectangle a gid shows, loading each
// tileset picture once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/tilemap/TMXTilesetInfo.h"

namespace engine {

struct TMXTilePicture {
    Texture2D* texture = nullptr;
    // In texture pixels, from the top-left.
    Rect rect;
    // The tileset's drawing offset, pixels, y down.
    Vec2 offset;
};

class TMXTileAtlas : public Ref {
public:
    static TMXTileAtlas* create(const std::vector<TMXTilesetInfo>& tilesets);
    bool init(const std::vector<TMXTilesetInfo>& tilesets);

    // Fills the picture of a gid (flags ignored); false for 0 and gids of no tileset. A missing
    // picture file shows the checker stand-in.
    bool find(uint32_t gid, TMXTilePicture& out);

private:
    Texture2D* picture(const TMXTileImage& image);

    std::vector<TMXTilesetInfo> _tilesets;
    // By the name they were loaded under.
    std::map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
