// A particle effect node: emits, simulates and shows the particles a particle file describes.
#pragma once

#include <string>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/particles/ParticleQuad.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;
struct Vertex;

class ParticleSystem : public Node {
public:
    // From a particle file, searched like every asset. A missing, broken or incomplete file gives
    // one "missing NAME" line and an empty, inactive system.
    static ParticleSystem* create(const std::string& plistFile);
    // From a configuration already read; the texture may be null (plain coloured squares).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);
    ParticleSystem() = default;
    ~ParticleSystem() override;
    bool init() override;
    bool init(const std::string& plistFile);
    bool init(const ParticleConfig& config, Texture2D* texture);
    const char* getKindName() const override { return "ParticleSystem"; }

    // The particle file this system was made from (empty for a made configuration).
    const std::string& getFileName() const { return _fileName; }
    const ParticleConfig& getConfig() const { return _simulation.config(); }

    // Emission ---------------------------------------------------------------------------
    // A system emits from its creation. startSystem emits again from the start of the duration,
    // keeping live particles; stopSystem emits no more and lets the live particles finish;
    // resetSystem drops the live particles and starts again.
    void startSystem() { _simulation.start(); }
    void stopSystem() { _simulation.stop(); }
    void resetSystem() { _simulation.reset(); }
    bool isActive() const { return _simulation.isActive(); }
    size_t getParticleCount() const { return _simulation.count(); }
    bool isFull() const { return _simulation.isFull(); }
    // Removes the system from its parent once it has stopped and its last particle has died.
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }

    // Properties (new values apply to particles born afterwards) --------------------------------
    float getStartSize() const { return getConfig().startSize; }
    void setStartSize(float size) { _simulation.mutableConfig().startSize = size; }
    float getStartSizeVar() const { return getConfig().startSizeVar; }
    void setStartSizeVar(float variance) { _simulation.mutableConfig().startSizeVar = variance; }
    float getEndSize() const { return getConfig().endSize; }
    void setEndSize(float size) { _simulation.mutableConfig().endSize = size; }
    float getEndSizeVar() const { return getConfig().endSizeVar; }
    void setEndSizeVar(float variance) { _simulation.mutableConfig().endSizeVar = variance; }
    float getDuration() const { return getConfig().duration; }
    void setDuration(float seconds) { _simulation.mutableConfig().duration = seconds; }
    float getLife() const { return getConfig().life; }
    void setLife(float seconds) { _simulation.mutableConfig().life = seconds; }
    float getLifeVar() const { return getConfig().lifeVar; }
    void setLifeVar(float seconds) { _simulation.mutableConfig().lifeVar = seconds; }
    float getEmissionRate() const { return getConfig().emissionRate; }
    void setEmissionRate(float perSecond);
    int getTotalParticles() const { return getConfig().totalParticles; }
    // Keeps the emission rate; fewer particles than live drops the newest.
    void setTotalParticles(int total) { _simulation.setTotalParticles(total); }
    PositionType getPositionType() const { return getConfig().positionType; }
    void setPositionType(PositionType type) { _simulation.mutableConfig().positionType = type; }
    EmitterMode getEmitterMode() const { return getConfig().emitterMode; }

    // Looks --------------------------------------------------------------------------------
    Texture2D* getTexture() const { return _texture; }
    // The rect becomes the whole texture.
    void setTexture(Texture2D* texture);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }
    // As the file gives it. Drawing a premultiplied texture turns SRC_ALPHA into ONE, which looks
    // the same.
    const BlendFunc& getBlendFunc() const { return getConfig().blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _simulation.mutableConfig().blendFunc = blend; }
    // The blend the renderer should use with this system's texture.
    BlendFunc getDrawBlendFunc() const;

    // The live particles ---------------------------------------------------------------------
    const std::vector<Particle>& getParticles() const { return _simulation.particles(); }
    // One quad per live particle, oldest first, in node space, as the renderer draws them.
    void getQuads(std::vector<ParticleQuad>& out) const;

    void onEnter() override;
    void onExit() override;
    // Steps the simulation on the game clock; scheduled while the system runs.
    void update(float dt) override;
    // Queues the quads as textured triangles with the displayed colour and opacity applied.
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

private:
    // Where new particles start, in the position type's space.
    Vec2 spawnOrigin() const;
    // Maps particle origins from the position type's space into node space.
    AffineTransform originToNode() const;
    void removeWhenFinished();

    ParticleSimulation _simulation;
    Texture2D* _texture = nullptr;
    Rect _textureRect;
    std::string _fileName;
    bool _autoRemoveOnFinish = false;
    std::vector<ParticleQuad> _drawQuads;
    std::vector<Vertex> _drawVertices;
};

}  // namespace engine
