// What the effect layer asks of a particle system, in one place for the day the engine's particle class is in the build.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace EffectParticle {

// A particle system from a ".plist" file, not yet added to a parent.
engine::Node* create(const std::string& file);
// Multiplies the start size and its variance.
void scaleStartSize(engine::Node* particle, float factor);
// No new particles; those alive live out their life.
void stopEmitting(engine::Node* particle);

}  // namespace EffectParticle
