// Everything a particle file says about an effect, with the values used when a key is absent.
#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class EmitterMode { GRAVITY = 0, RADIUS = 1 };

// Where live particles live: FREE in world space, RELATIVE in the emitter's parent's space,
// GROUPED in the emitter's own space (they move with it).
enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };

struct ParticleConfig {
    // A duration that never runs out.
    static constexpr float DURATION_INFINITY = -1;
    // An end size that keeps each particle's start size.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    // More particles than this in one system are refused as a broken file.
    static constexpr int MAX_TOTAL_PARTICLES = 10000;

    std::string configName;
    EmitterMode emitterMode = EmitterMode::GRAVITY;
    int totalParticles = 0;
    float duration = DURATION_INFINITY;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    // Ignored for placement (the node's position places the emitter); kept as read.
    Vec2 sourcePosition;
    Vec2 posVar;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    float startSize = 0, startSizeVar = 0;
    float endSize = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar = 0;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 1};
    Color4F endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;

    BlendFunc blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::string textureFileName;
    // Base64 text as written in the file (usually a gzip-compressed PNG).
    std::string textureImageData;
    // -1: authored for y-down, so the vertical motion is mirrored.
    bool yCoordFlipped = false;
    PositionType positionType = PositionType::FREE;

    // Particles per second; the reader sets it to total particles over the mean life.
    float emissionRate = 0;

    // Total particles over the mean life; 0 when particles have no life.
    float defaultEmissionRate() const { return life > 0 ? static_cast<float>(totalParticles) / life : 0; }
    bool isEndless() const { return duration < 0; }
};

}  // namespace engine
