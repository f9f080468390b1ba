/*
 * Maps the kind names a layout can use to functions that each make a node from its fields. A
 * factory reads just what it needs to construct the node, and a field of the wrong type throws
 * LayoutError out of it.
 */
#include "engine/layout/BuiltInNodeKinds.h"

#include "engine/layout/LayoutFields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Size designSize() { return kDesignSize; }

Node* makeNode(const LayoutFields&) { return Node::create(); }

// A sprite without a picture is an empty sprite; a missing picture shows the checker.
Node* makeSprite(const LayoutFields& fields) {
    std::string picture = fields.text("picture");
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

// A bar without a percent field starts full, at 100.
Node* makeLoadingBar(const LayoutFields& fields) {
    return LoadingBar::create(fields.text("picture"), fields.number("percent", 100));
}

Node* makeParticleSystem(const LayoutFields& fields) { return ParticleSystem::create(fields.text("file")); }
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
