/*
 * Builds a node tree from a parsed Tiled map. Each init method first fills _info, from a file,
 * from text or from a ready TMXMapInfo, and then calls buildLayers, which reads _info and adds one
 * child per tile layer. The layer getters search the children, while the object group getter
 * searches _info.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include "engine/base/Log.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXReader.h"
#include "engine/tilemap/TMXTileAtlas.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
    auto* map = new TMXTiledMap();
    if (!map->initWithFile(file)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& folder) {
    auto* map = new TMXTiledMap();
    if (!map->initWithXML(xml, folder)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TMXTiledMap::initWithFile(const std::string& file) {
    if (!Node::init()) {
        return false;
    }
    // The result rests on Node::init alone: a map that cannot be read leaves nothing to build, and
    // the node still counts as created.
    TMXReader::load(file, _info);
    buildLayers(file);
    return true;
}

bool TMXTiledMap::initWithXML(const std::string& xml, const std::string& folder) {
    if (!Node::init()) {
        return false;
    }
    TMXReader::read("(text)", xml, folder, _info);
    buildLayers("(text)");
    return true;
}

bool TMXTiledMap::initWithInfo(const TMXMapInfo& info) {
    if (!Node::init()) {
        return false;
    }
    _info = info;
    buildLayers("map");
    return true;
}

void TMXTiledMap::buildLayers(const std::string& mapName) {
    setContentSize(_info.getPixelSize());
    // One atlas serves all layers of the map, so a tileset picture used by several layers is
    // loaded once.
    TMXTileAtlas* atlas = TMXTileAtlas::create(_info.tilesets);
    int z = 0;
    for (const TMXLayerInfo& info : _info.layers) {
        TMXLayer* layer = TMXLayer::create(info, _info.tileSize, atlas);
        if (layer->getTilesWithoutPicture() > 0) {
            logText("TMX " + mapName + ": layer " + info.name + " has tiles of no tileset; they show nothing");
        }
        // z counts up in the order of _info.layers, so a later layer is drawn over an earlier one.
        addChild(layer, z++);
    }
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (Node* child : _children) {
        // Other nodes may be added to the map too; the cast skips them. A layer taken out of the
        // map is no longer found, though _info still lists it.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

std::vector<TMXLayer*> TMXTiledMap::getLayers() const {
    std::vector<TMXLayer*> layers;
    for (Node* child : _children) {
        if (auto* layer = dynamic_cast<TMXLayer*>(child)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

const TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (const TMXObjectGroup& group : _info.objectGroups) {
        if (group.name == groupName) {
            // Points into _info, so it is valid no longer than the map itself.
            return &group;
        }
    }
    return nullptr;
}

}  // namespace engine
