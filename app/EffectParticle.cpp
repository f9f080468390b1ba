#include "app/EffectParticle.h"

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "state/GameOther.h"

namespace EffectParticle {

engine::Node* create(const std::string& file) {
    engine::Node* particle = GameOther::create_particle(nullptr, file, engine::Vec2::ZERO, 1, "");
    particle->setTag(engine::Node::INVALID_TAG);
    return particle;
}

// The particle node of this build has no start size or emitter yet (the shell builds particles
// through the layout reader's node kinds); these two take effect once it has.
void scaleStartSize(engine::Node*, float) {}

void stopEmitting(engine::Node*) {}

}  // namespace EffectParticle
