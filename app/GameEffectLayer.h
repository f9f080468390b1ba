// The layer on top of a house for particle effects that follow items, each found again by its owner node.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class ParticleSystem;
}

// The owner is only a key: it is never dereferenced.
struct EFFECTPARTICLE {
    engine::Node* owner;
    engine::ParticleSystem* particle;
};

class GameEffectLayer : public engine::Layer {
public:
    static GameEffectLayer* _s_instance;

    static GameEffectLayer* create();
    static GameEffectLayer* getInstance();
    ~GameEffectLayer() override;

    engine::ParticleSystem* addParticleSystemQuad(const std::string& file, engine::Node* owner,
                                                  const engine::Vec2& position, engine::Node* parent = nullptr,
                                                  int zOrder = 0, bool flipX = false, float rotation = 0);
    void moveParticleSystemQuad(engine::Node* owner, const engine::Vec2& position);
    void removeParticleSystemQuad(engine::Node* owner);

    const std::vector<EFFECTPARTICLE>& getEffects() const { return _effects; }

    const char* getKindName() const override { return "GameEffectLayer"; }

private:
    std::vector<EFFECTPARTICLE>::iterator findFirst(engine::Node* owner);
    std::vector<EFFECTPARTICLE> _effects;
};
