/*
 * Supplies the base behaviour of a renderer that draws nothing: clips and targets are refused,
 * grids pass through without effect and figures are zero. A subclass overrides what it can really
 * do. Custom commands are the exception, since they still run, against a context whose drawing
 * call is empty.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Runs custom commands where nothing is drawn.
class NoDrawContext : public CustomDrawContext {
public:
    explicit NoDrawContext(const AffineTransform& transform) : _transform(transform) {}
    const AffineTransform& getTransform() const override { return _transform; }
    void drawTextured(Texture2D*, const BlendFunc&, Primitive, const Vec2*, const Vec2*, uint32_t) override {}

private:
    AffineTransform _transform;
};

// Has static lifetime because the figures are returned by reference.
const RenderStats noStats;

}  // namespace

// The node's own transform is left out because its visit adds it. A null node or one without a
// parent starts from identity.
AffineTransform parentToWorld(const Node* node) {
    return node && node->getParent() ? node->getParent()->getNodeToWorldTransform() : AffineTransform::IDENTITY;
}

void Renderer::drawOverlay(Node*) {}

// The context lives on the stack for this one call, so a command must not keep a reference to it.
// The check matters because calling an empty std::function throws.
void Renderer::addCustomCommand(const CustomCommand& command, const AffineTransform& transform) {
    NoDrawContext context(transform);
    if (command) {
        command(context);
    }
}

bool Renderer::beginClip(float, bool) { return false; }
void Renderer::beginClipContent() {}
void Renderer::endClip() {}
void Renderer::beginGrid() {}
void Renderer::endGrid(const GridMesh&, const AffineTransform&) {}
bool Renderer::beginTarget(RenderTarget*, const Color4F*) { return false; }
void Renderer::endTarget() {}
bool Renderer::readPixels(RenderTarget*, Image*) { return false; }
const RenderStats& Renderer::getFrameStats() const { return noStats; }
const RenderStats& Renderer::getLastStats() const { return noStats; }

}  // namespace engine
