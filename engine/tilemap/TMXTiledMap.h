// A Tiled map as a node: one TMXLayer child per tile layer, with the map's tilesets, object
// groups and properties at hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXLayer;

class TMXTiledMap : public Node {
public:
    // By asset name or path. A missing or broken file gives one "missing" trace line and an
    // empty map (no layers, no size).
    static TMXTiledMap* create(const std::string& file);
    // From TMX text; the files it names are looked up in folder first, then in the asset folders.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& folder);
    bool initWithFile(const std::string& file);
    bool initWithXML(const std::string& xml, const std::string& folder);
    bool initWithInfo(const TMXMapInfo& info);
    const char* getKindName() const override { return "TMXTiledMap"; }

    // In tiles.
    const Size& getMapSize() const { return _info.mapSize; }
    // The grid cell, in pixels.
    const Size& getTileSize() const { return _info.tileSize; }
    const std::string& getMapOrientation() const { return _info.orientation; }
    const PlistValue& getProperties() const { return _info.properties; }
    const PlistValue& getProperty(const std::string& key) const { return _info.properties.get(key); }
    // The properties of a tile by its gid (flags ignored); a none value when it has none.
    const PlistValue& getPropertiesForGID(uint32_t gid) const { return _info.getPropertiesForGid(gid); }

    // The first tile layer of that name among the children, or null.
    TMXLayer* getLayer(const std::string& layerName) const;
    // The tile layers among the children, bottom first.
    std::vector<TMXLayer*> getLayers() const;
    // The first object group of that name, or null.
    const TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return _info.objectGroups; }
    const TMXMapInfo& getMapInfo() const { return _info; }

private:
    void buildLayers(const std::string& mapName);

    TMXMapInfo _info;
};

}  // namespace engine
