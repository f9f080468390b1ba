// The emitter and its live particles, stepped on the game clock with the engine's random source.
#pragma once

#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

class ParticleSimulation {
public:
    ParticleSimulation() = default;
    explicit ParticleSimulation(const ParticleConfig& config) : _config(config) {}

    const ParticleConfig& config() const { return _config; }
    // Changes take effect for particles born afterwards; fewer total particles drops the newest.
    ParticleConfig& mutableConfig() { return _config; }
    void setTotalParticles(int total);

    // Emits again from the start of the duration; live particles are kept.
    void start();
    // No new particles; the live ones finish their lives.
    void stop();
    // Drops every live particle and emits again from the start.
    void reset();
    bool isActive() const { return _active; }
    // Seconds of emitting since the last start.
    double elapsed() const { return _elapsed; }

    // Ages and moves the live particles by dt, drops those whose life has run out, then emits
    // what the emission rate owes for the part of dt inside the duration. New particles start
    // at spawnOrigin (in the position type's space).
    void step(float dt, const Vec2& spawnOrigin);

    const std::vector<Particle>& particles() const { return _particles; }
    size_t count() const { return _particles.size(); }
    bool isFull() const { return _particles.size() >= static_cast<size_t>(_config.totalParticles); }

private:
    void advance(float dt);
    void advanceGravity(Particle& p, float dt) const;
    void advanceRadius(Particle& p, float dt) const;
    void emit(float dt, const Vec2& spawnOrigin);
    Particle spawn(const Vec2& spawnOrigin) const;
    void spawnGravity(Particle& p) const;
    void spawnRadius(Particle& p) const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    bool _active = false;
    double _elapsed = 0;
    // Particles owed by the emission rate but not emitted yet (a fraction of one, normally).
    double _credit = 0;
};

}  // namespace engine
