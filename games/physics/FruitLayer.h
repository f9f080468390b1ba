// FruitLayer: the slicing game's toss layer; the "fruits" it throws are the cones, mud and clocks.
// The slicing game's physics layer: its Box2D world, the live sliceable sprites and the throws.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "games/physics/SliceKind.h"

class b2World;
class PolygonSprite;

namespace engine {
class Touch;
}

class FruitLayer : public engine::Layer {
public:
    static constexpr int kWaves = 15;

    static FruitLayer* instance;
    // The world of the running layer; null when none runs.
    static b2World* runningWorld() { return instance ? instance->_world : nullptr; }

    b2World* world() const { return _world; }
    // The live sliceable sprites and pieces, oldest first.
    std::vector<engine::RefPtr<PolygonSprite>>& pieces() { return _cache; }

    static FruitLayer* create();
    ~FruitLayer() override;
    void onEnter() override;
    void onExit() override;
    void onRun();
    void initPhysics();
    void spriteLogic();
    void randomSprite();
    // Null when the kind's files make no sprite.
    PolygonSprite* addSprite(SliceKind kind);

    bool onTouchBeganVirtual(engine::Touch* touch);
    void onTouchMovedVirtual(engine::Touch* touch);
    void onTouchEndedVirtual(engine::Touch* touch);

    // Takes a sprite out of the list, destroys its body and removes it from the scene.
    void removeSprite(PolygonSprite* sprite);

    // The throw of addSprite for a window w points wide: x, then the speeds in points per second.
    struct Throw {
        int x;
        int vx;
        int vy;
    };
    static Throw planThrow(int windowWidth, float bigScale);
    // The kinds of one wave: 1 to 3 different ones of the wave kinds, in the order drawn.
    static std::vector<SliceKind> planWave();

    const char* getKindName() const override { return "FruitLayer"; }

private:
    void destroyWorld();

    b2World* _world = nullptr;
    std::vector<engine::RefPtr<PolygonSprite>> _cache;
};
