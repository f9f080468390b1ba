/*
 * Adds particle systems and keeps a list that pairs each one with an owner node, by which it is
 * later moved or ended. The list holds its own reference to each particle, taken on adding and
 * given back on removal or when the layer dies. An owner may appear more than once; moving and
 * removing then act on its oldest entry.
 */
#include "app/GameEffectLayer.h"

#include <algorithm>

#include "engine/base/ResetRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "state/GameOther.h"

GameEffectLayer* GameEffectLayer::_s_instance = nullptr;

namespace {

const bool kResetRegistered = [] {
    engine::ResetRegistry::add("GameEffectLayer", [] { GameEffectLayer::_s_instance = nullptr; });
    return true;
}();

}  // namespace

GameEffectLayer* GameEffectLayer::create() { return engine::createAutoreleased<GameEffectLayer>(); }

GameEffectLayer* GameEffectLayer::getInstance() {
    if (!_s_instance) {
        // The static pointer holds no reference to this autoreleased layer, so the layer must be
        // added to a parent or retained to stay alive.
        _s_instance = create();
    }
    return _s_instance;
}

GameEffectLayer::~GameEffectLayer() {
    for (EFFECTPARTICLE& effect : _effects) {
        effect.particle->release();
    }
    if (_s_instance == this) {
        _s_instance = nullptr;
    }
}

engine::ParticleSystem* GameEffectLayer::addParticleSystemQuad(const std::string& file, engine::Node* owner,
                                                               const engine::Vec2& position, engine::Node* parent,
                                                               int zOrder, bool flipX, float rotation) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    // zOrder applies just to particles placed on this layer; a given parent receives them at its
    // default order.
    if (parent) {
        parent->addChild(particle);
    } else {
        addChild(particle, zOrder);
    }
    particle->setPosition(position);
    particle->setRotation(rotation);
    // The emitter follows the window; the particles keep their authored size.
    const float small = GameOther::getWindowSmallScale();
    particle->setScale(small);
    if (flipX) {
        // Mirroring comes after setScale, which would overwrite the negative x scale.
        particle->setScaleX(-particle->getScaleX());
    }
    // Dividing cancels the node's scale: at 0.5 a start size of 40 becomes 80 and is drawn at 40
    // again. The check avoids a division by zero.
    if (small > 0) {
        particle->setStartSize(particle->getStartSize() / small);
        particle->setStartSizeVar(particle->getStartSizeVar() / small);
    }
    // Kept alive while listed, so a particle its parent dropped is never touched after death.
    particle->retain();
    _effects.push_back({owner, particle});
    return particle;
}

std::vector<EFFECTPARTICLE>::iterator GameEffectLayer::findFirst(engine::Node* owner) {
    return std::find_if(_effects.begin(), _effects.end(),
                        [owner](const EFFECTPARTICLE& e) { return e.owner == owner; });
}

void GameEffectLayer::moveParticleSystemQuad(engine::Node* owner, const engine::Vec2& position) {
    auto it = findFirst(owner);
    if (it != _effects.end()) {
        it->particle->setPosition(position);
    }
}

// The particles already out live out their life; then the system goes.
void GameEffectLayer::removeParticleSystemQuad(engine::Node* owner) {
    auto it = findFirst(owner);
    if (it != _effects.end()) {
        it->particle->stopSystem();
        it->particle->setAutoRemoveOnFinish(true);
        // The parent's reference, if there still is one, carries the particle through its last
        // seconds.
        it->particle->release();
        _effects.erase(it);
    }
}
