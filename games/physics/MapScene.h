// MapScene: the maze, house 24; its layout, maps and pictures say "migong" (maze).
// The maze house: an animal steered through walls read from a tile map, two chests, two fruits, the door home.
#pragma once

#include <memory>

#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

class b2Body;
class b2World;
class SpineNode;

namespace engine {
class Node;
class Sprite;
class TMXTiledMap;
}  // namespace engine

class MapScene : public ButtonMediator {
public:
    // Tags the maze gives its nodes.
    static constexpr int kTagWall = 199;
    static constexpr int kTagNeedle = 99;
    static constexpr int kTagDial = 101;
    static constexpr int kTagResultPanel = 2000;
    // Points per metre where the world meets the scene graph.
    static constexpr float kPointsPerMetre = 32;

    static MapScene* create();
    ~MapScene() override;
    void onEnter() override;
    void onExit() override;
    void onRun();

    void initBox2d();
    void initMap();
    // The map the walls are read from; set-up loads "migong%d.tmx" (benchmarks give their own).
    void setTiledMap(engine::TMXTiledMap* map) { tiledMap = map; }
    // A body of the type at the node's centre with one circle of radius factor × width (−1: the node's scale).
    b2Body* addBodyToWorld(engine::Node* node, int bodyType, float radiusFactor);
    void initSprite();

    void update(float dt) override;
    void leida();
    bool check(engine::Node* node, const engine::Vec2& point, int margin) const;
    void reward(engine::Node* chest);
    void kongxiangzi();
    void showResult();
    void jishiUpdate(float dt);

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;

    const char* getKindName() const override { return "MapScene"; }

    // What tests and the trace read.
    bool isStarted() const { return started; }
    bool isDoorAlertShown() const { return doorAlertShown; }
    bool isAnimalRabbit() const { return animalIsRabbit; }
    int getFruitsFound() const { return fruitsFound; }
    int getLastChestResult() const { return lastChestResult; }
    int getMapIndex() const { return mapIndex; }
    int getElapsedSeconds() const { return elapsedSeconds; }
    void setElapsedSeconds(int seconds) { elapsedSeconds = seconds; }
    engine::Node* getLayoutVariant() const { return layoutVariant; }
    engine::Node* getMazeNode() const { return mazeNode; }
    engine::Node* getResultLayer() const { return resultLayer; }
    SpineNode* getAnimal() const { return animal; }
    engine::Sprite* getRadar() const { return radar; }
    b2Body* getAnimalBody() const { return animalBody; }
    b2World* getWorld() const { return world.get(); }
    engine::TMXTiledMap* getTiledMap() const { return tiledMap; }
    const engine::Vec2& getBornPoint() const { return bornPoint; }
    int getWallCount() const { return wallCount; }

private:
    engine::Node* layoutRoot() const;
    void steerTowards(const engine::Vec2& finger);
    void stopAnimal();
    void playAnimal(const char* animation, bool loop);
    bool takesTouches() const;
    void syncBodies();
    void checkChests();
    void openChest(engine::Node* chest);
    void checkDoor();
    void showDoorAlert(int kind);
    void goHome();
    void showTool(engine::Node* chest);
    void carryTool();
    void pointNeedle(engine::Node* target, const engine::Vec2& from);
    void removeTool();
    void blinkRadar(float distance);
    void findFruit(engine::Node* target);
    void tapResultPanel(const engine::Vec2& p);
    engine::Vec2 probe(float up) const;

    bool started = false;
    bool doorAlertShown = false;
    bool animalIsRabbit = false;
    bool touching = false;
    // Off once the walk home begins, so the move to the door is not pinned to the body.
    bool animalFollowsBody = true;
    bool resultTapped = false;
    int fruitsFound = 0;
    int lastChestResult = -1;
    int mapIndex = 1;
    int elapsedSeconds = 0;
    int wallCount = 0;
    engine::Node* layoutVariant = nullptr;
    engine::Node* resultLayer = nullptr;
    SpineNode* animal = nullptr;
    engine::Sprite* radar = nullptr;
    engine::Node* mazeNode = nullptr;
    b2Body* animalBody = nullptr;
    b2Body* groundBody = nullptr;
    std::unique_ptr<b2World> world;
    engine::Node* homeEffect = nullptr;
    engine::Vec2 touchVector;
    engine::Vec2 bornPoint;
    engine::TMXTiledMap* tiledMap = nullptr;
};
