#include "app/EffectParticle.h"

#include "engine/base/Vec2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "state/GameOther.h"

namespace EffectParticle {

engine::Node* create(const std::string& file) {
    engine::Node* particle = GameOther::create_particle(nullptr, file, engine::Vec2::ZERO, 1, "");
    particle->setTag(engine::Node::INVALID_TAG);
    return particle;
}

void scaleStartSize(engine::Node* particle, float factor) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(particle)) {
        system->setStartSize(system->getStartSize() * factor);
        system->setStartSizeVar(system->getStartSizeVar() * factor);
    }
}

void stopEmitting(engine::Node* particle) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(particle)) {
        system->stopSystem();
    }
}

}  // namespace EffectParticle
