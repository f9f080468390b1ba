/*
 * Steps an emitter and its pool of live particles through time. step first ages and moves the
 * particles and drops the dead, then turns elapsed time and the emission rate into births. spawn
 * rolls a particle's random values once and stores its changes as per-second slopes, so later
 * steps need no random numbers. The emitter mode picks between motion by velocity and acceleration
 * and motion around a fixed centre, and birth and ageing both branch on it.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace engine {

namespace {
// A life within this of its end counts as over, so float steps of 1/60 end a 1 s life on frame 60.
constexpr float kLifeTolerance = 1e-5f;
// Emission owed within this of a whole particle counts as whole (the clock's tolerance).
constexpr double kCreditTolerance = 1e-6;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// The variance rule: value + variance * rand(-1, 1).
float vary(float value, float variance) {
    // Draws a number even when the variance is 0. Value 10 with variance 2 gives a result between
    // 8 and 12.
    return value + variance * static_cast<float>(Random::getInstance().nextReal(-1.0, 1.0));
}

// Separate statements fix the draw order as r, g, b, a.
Color4F varyColour(const Color4F& colour, const Color4F& variance) {
    auto channel = [](float value, float var) { return std::clamp(vary(value, var), 0.0f, 1.0f); };
    float r = channel(colour.r, variance.r);
    float g = channel(colour.g, variance.g);
    float b = channel(colour.b, variance.b);
    float a = channel(colour.a, variance.a);
    return Color4F(r, g, b, a);
}

Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return Color4F((to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life);
}

float clampedChannel(float value) { return std::clamp(value, 0.0f, 1.0f); }

void advanceLooks(Particle& p, float dt) {
    p.color = Color4F(clampedChannel(p.color.r + p.deltaColor.r * dt), clampedChannel(p.color.g + p.deltaColor.g * dt),
                      clampedChannel(p.color.b + p.deltaColor.b * dt), clampedChannel(p.color.a + p.deltaColor.a * dt));
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Clockwise sprite rotation that points the particle's +x along its velocity.
float rotationAlong(const Vec2& velocity) { return -std::atan2(velocity.y, velocity.x) / kRadiansPerDegree; }
}  // namespace

void ParticleSimulation::setTotalParticles(int total) {
    _config.totalParticles = std::clamp(total, 0, ParticleConfig::MAX_TOTAL_PARTICLES);
    // Cutting the back of the vector removes the newest, since births are appended and advance
    // keeps the order.
    if (_particles.size() > static_cast<size_t>(_config.totalParticles))
        _particles.resize(static_cast<size_t>(_config.totalParticles));
}

void ParticleSimulation::start() {
    _active = true;
    _elapsed = 0;
    _credit = 0;
}

void ParticleSimulation::stop() {
    _active = false;
    _credit = 0;
}

void ParticleSimulation::reset() {
    _particles.clear();
    start();
}

void ParticleSimulation::step(float dt, const Vec2& spawnOrigin) {
    // Written as a negation so that a NaN dt is turned away too; emit needs dt > 0 for its clamp
    // bounds.
    if (!(dt > 0))
        return;
    // Ageing comes before emission, so newborns are first seen in their starting state and slots
    // freed by the dead can be refilled in the same step.
    advance(dt);
    if (_active)
        emit(dt, spawnOrigin);
}

void ParticleSimulation::advance(float dt) {
    // Compacts in place: kept never passes the index being read, so survivors slide forward
    // without overwriting one not yet visited and stay oldest first.
    size_t kept = 0;
    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= kLifeTolerance)
            continue;
        if (_config.emitterMode == EmitterMode::GRAVITY)
            advanceGravity(p, dt);
        else
            advanceRadius(p, dt);
        advanceLooks(p, dt);
        _particles[kept++] = p;
    }
    _particles.resize(kept);
}

void ParticleSimulation::advanceGravity(Particle& p, float dt) const {
    Vec2 radial = p.offset.getNormalized();
    // The radial direction turned a quarter counterclockwise: (1, 0) gives (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + _config.gravity;
    p.velocity += acceleration * dt;
    p.offset += p.velocity * dt;
    if (_config.rotationIsDir)
        p.rotation = rotationAlong(p.velocity);
}

void ParticleSimulation::advanceRadius(Particle& p, float dt) const {
    p.angle += p.angularSpeed * dt;
    p.radius += p.deltaRadius * dt;
    p.offset = p.center + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

void ParticleSimulation::emit(float dt, const Vec2& spawnOrigin) {
    // Only the part of dt before the end of the duration earns particles: with duration 1, elapsed
    // 0.99 and dt 0.05, that is 0.01 s.
    double within = dt;
    if (!_config.isEndless())
        within = std::clamp(static_cast<double>(_config.duration) - _elapsed, 0.0, within);
    _elapsed += dt;
    _credit += within * _config.emissionRate;
    // Whole particles are born now and the fraction waits: at 50 per second and dt 0.05 the credit
    // is 2.5, so 2 are born and 0.5 carries over. The max below catches the slightly negative rest
    // left when the tolerance lifts 1.9999995 to 2.
    double owed = std::floor(_credit + kCreditTolerance);
    _credit = std::max(0.0, _credit - owed);
    // What the pool has no room for is dropped, so a full system does not burst later.
    double room = static_cast<double>(_config.totalParticles) - static_cast<double>(_particles.size());
    // Room is negative when the limit was lowered through mutableConfig, which does not trim live
    // particles; the inner max keeps the clamp bounds in order.
    auto births = static_cast<size_t>(std::clamp(owed, 0.0, std::max(0.0, room)));
    for (size_t i = 0; i < births; ++i)
        _particles.push_back(spawn(spawnOrigin));
    if (!_config.isEndless() && _elapsed >= _config.duration - kCreditTolerance)
        stop();
}

Particle ParticleSimulation::spawn(const Vec2& spawnOrigin) const {
    const ParticleConfig& c = _config;
    Particle p;
    p.timeToLive = std::max(0.0f, vary(c.life, c.lifeVar));
    // Floors the divisor so that a life rolled at 0 gives finite slopes; such a particle is still
    // added and goes in the next step.
    float life = std::max(p.timeToLive, kLifeTolerance);
    p.origin = spawnOrigin;
    // One draw per statement: argument order is up to the compiler. y first, as the effects were made.
    float offsetY = vary(0, c.posVar.y);
    float offsetX = vary(0, c.posVar.x);
    p.offset = Vec2(offsetX, offsetY);

    p.color = varyColour(c.startColor, c.startColorVar);
    p.deltaColor = perSecond(p.color, varyColour(c.endColor, c.endColorVar), life);
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    // The sentinel end size holds the starting size for life and skips the draw for endSizeVar.
    float endSize = c.endSize == ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE
                        ? p.size
                        : std::max(0.0f, vary(c.endSize, c.endSizeVar));
    // Going from 10 to 30 over 2 s gives 10 per second.
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) / life;

    if (c.emitterMode == EmitterMode::GRAVITY)
        spawnGravity(p);
    else
        spawnRadius(p);
    return p;
}

void ParticleSimulation::spawnGravity(Particle& p) const {
    const ParticleConfig& c = _config;
    float direction = vary(c.angle, c.angleVar) * kRadiansPerDegree;
    float speed = vary(c.speed, c.speedVar);
    p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    if (c.rotationIsDir)
        p.rotation = rotationAlong(p.velocity);
}

void ParticleSimulation::spawnRadius(Particle& p) const {
    const ParticleConfig& c = _config;
    float life = std::max(p.timeToLive, kLifeTolerance);
    float startRadius = vary(c.startRadius, c.startRadiusVar);
    float endRadius = vary(c.endRadius, c.endRadiusVar);
    // The rolled offset becomes the centre, so it must be saved before offset is overwritten
    // below.
    p.center = p.offset;
    p.angle = vary(c.angle, c.angleVar) * kRadiansPerDegree;
    p.angularSpeed = vary(c.rotatePerSecond, c.rotatePerSecondVar) * kRadiansPerDegree;
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.offset = p.center + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

}  // namespace engine
