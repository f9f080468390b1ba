#include "engine/layout/BuiltInNodeKinds.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutFields.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/PackName.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Size designSize() { return kDesignSize; }

Node* makeNode(const LayoutFields&) { return Node::create(); }

// Names in a layout are looked up inside the pack only: one that could leave it is missing.
bool leavesPack(const std::string& name) { return !name.empty() && !isPackRelativeName(name); }

// A sprite without a picture is an empty sprite; a missing picture shows the checker.
Node* makeSprite(const LayoutFields& fields) {
    std::string picture = fields.text("picture");
    if (leavesPack(picture))
        return Sprite::createWithTexture(TextureCache::createMissing(picture));
    return picture.empty() ? Sprite::create() : Sprite::create(picture);
}

Node* makeLayer(const LayoutFields& fields) {
    Layer* layer = Layer::create();
    layer->setContentSize(fields.size("size", designSize()));
    return layer;
}

// Starts opaque white at the given size; the layout reader applies the tint and opacity fields
// afterwards.
Node* makeColourLayer(const LayoutFields& fields) {
    Size size = fields.size("size", designSize());
    return LayerColor::create(Color4B(255, 255, 255, 255), size.width, size.height);
}

Node* makeLoadingBar(const LayoutFields& fields) {
    std::string picture = fields.text("picture");
    float percent = fields.number("percent", 100);
    if (!leavesPack(picture))
        return LoadingBar::create(picture, percent);
    LoadingBar* bar = LoadingBar::create("", percent);
    bar->setTexture(TextureCache::createMissing(picture));
    return bar;
}

// An effect named outside the pack is the empty system a missing file gives.
Node* makeParticleSystem(const LayoutFields& fields) {
    std::string file = fields.text("file");
    if (!leavesPack(file))
        return ParticleSystem::create(file);
    traceMissing(file);
    ParticleSystem* system = ParticleSystem::createWithConfig(ParticleConfig());
    system->stopSystem();
    return system;
}
}  // namespace

// Keys are matched as exact text, so changing one affects the layouts that name it.
std::unordered_map<std::string, NodeKindRegistry::Factory> builtInNodeKinds() {
    return {
        {"node", makeNode},
        {"sprite", makeSprite},
        {"layer", makeLayer},
        {"colourLayer", makeColourLayer},
        {"loadingBar", makeLoadingBar},
        {"particle", makeParticleSystem},
    };
}

}  // namespace engine
