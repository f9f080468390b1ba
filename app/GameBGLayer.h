// The bottom layer of every house: its background layout, with the ambient movement its record adds.
#pragma once

#include <string>
#include <vector>

#include "app/HouseType.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Event;
class Touch;
}  // namespace engine

struct LayoutFile;

class GameBGLayer : public engine::Layer {
public:
    // The tag of the loaded background root.
    static constexpr int kTagBackground = 1;

    static houseType _houseIndex;
    static GameBGLayer* gameBGLayer;

    static GameBGLayer* create(houseType house);
    static GameBGLayer* create();
    ~GameBGLayer() override;
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // The background layout of a house (from its record); null for a house without one.
    static const LayoutFile* backgroundOf(houseType house);
    // The points of a path of the background root, in the root's space; empty when the path is missing.
    static std::vector<engine::Vec2> pathPoints(engine::Node* root, const std::string& path);
    // The path's points, or none with a log line when the root lacks it.
    static std::vector<engine::Vec2> usablePath(engine::Node* root, const char* path);
    // Forever: wait startWait s (if any), along the points in d s, wait 3 s, back in d s.
    static engine::Action* wander(const std::vector<engine::Vec2>& points, float duration, float startWait = 0);

    const char* getKindName() const override { return "GameBGLayer"; }
};
