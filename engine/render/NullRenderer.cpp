/*
 * Measures what a drawing would cost without making a GL call. A drawing clears the queue, visits
 * the node tree, which records into the queue through the draw, clip and grid methods, and then
 * counts the result: queued batches first, custom commands after. Uploads are judged by comparing
 * each texture's revision with the one remembered from its last use, and that memory outlives the
 * single drawing.
 */
#include "engine/render/NullRenderer.h"

#include <chrono>

#include "engine/render/QueueTextures.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// What the GL renderer binds: a texture of some size whose pixels are all there, or a render target.
bool canBind(const Texture2D* texture) {
    size_t expected = static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
    return expected > 0 && texture->holdsPixels();
}

// Counts the draws a custom command makes, under the GL drawer's conditions.
class CountingContext : public CustomDrawContext {
public:
    CountingContext(NullRenderer& renderer, const AffineTransform& transform, RenderStats& stats)
        : _renderer(renderer), _transform(transform), _stats(stats) {}
    const AffineTransform& getTransform() const override { return _transform; }
    void drawTextured(Texture2D* texture, const BlendFunc&, Primitive primitive, const Vec2* positions,
                      const Vec2* texCoords, uint32_t count) override {
        if (!texture || !positions || !texCoords || count < 3 || !canBind(texture)) {
            return;
        }
        // useTexture remembers the revision, so a second draw with the same unchanged texture adds
        // no upload.
        _stats.uploads += _renderer.useTexture(texture) ? 1 : 0;
        ++_stats.drawCalls;
        // A strip uses every vertex, while separate triangles drop an incomplete last one: 7
        // vertices count as 6.
        _stats.vertices += primitive == Primitive::TRIANGLE_STRIP ? count : count - count % 3;
    }

private:
    NullRenderer& _renderer;
    AffineTransform _transform;
    RenderStats& _stats;
};

}  // namespace

bool NullRenderer::useTexture(const Texture2D* texture) {
    if (texture->isRenderTarget()) {
        return false;  // drawn into on the GPU, never uploaded
    }
    // Revisions are never shared, so a texture made where a dead one was counts as new.
    uint64_t& uploaded = _uploaded[texture];
    // Looking up an unseen texture enters it with revision 0, so it counts as an upload as long as
    // its own revision is not 0.
    if (uploaded == texture->getRevision()) {
        return false;
    }
    uploaded = texture->getRevision();
    return true;
}

// Assigns the draw call and vertex figures, so it must run before runCustomCommands, which adds to
// them: 3 batches and 1 custom draw make 4 draw calls.
void NullRenderer::countBatches(RenderStats& stats) {
    stats.drawCalls = _queue.batchCount();
    stats.vertices = static_cast<uint32_t>(_queue.vertices().size());
    stats.droppedTriangles = _queue.droppedTriangles();
    std::vector<Texture2D*> textures = texturesOf(_queue);
    stats.textures = static_cast<uint32_t>(textures.size());
    for (Texture2D* texture : textures) {
        // canBind comes first so that a texture without pixels is not remembered as uploaded; it
        // still counts once it has them.
        stats.uploads += canBind(texture) && useTexture(texture) ? 1 : 0;
    }
}

void NullRenderer::runCustomCommands(RenderStats& stats) {
    for (const RenderCommand& command : _queue.commands()) {
        if (command.kind == RenderCommand::Kind::CUSTOM && command.payload != RenderCommand::NO_PAYLOAD) {
            const RenderQueue::CustomEntry& entry = _queue.custom(command.payload);
            CountingContext context(*this, entry.transform, stats);
            entry.command(context);
        }
    }
}

void NullRenderer::record(Node* root, bool frame) {
    auto start = std::chrono::steady_clock::now();
    // Cleared at the start and not at the end, so getQueue() can show the last drawing until the
    // next one.
    _queue.clear();
    if (root) {
        // A scene starts from identity. An overlay's ancestors are not visited here, so their
        // combined transform is passed in instead.
        root->visit(this, frame ? AffineTransform::IDENTITY : parentToWorld(root), 255);
    }
    _queue.finish();
    _lastStats = RenderStats();
    countBatches(_lastStats);
    runCustomCommands(_lastStats);
    _lastStats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Uploads made by overlays are charged to the next scene: an overlay with 2 followed by a
    // scene with 3 gives 5 in the frame figures, while the last figures say 3. The sum then
    // restarts from 0.
    _uploadsSinceFrame += _lastStats.uploads;
    if (frame) {
        _frameStats = _lastStats;
        _frameStats.uploads = _uploadsSinceFrame;
        _uploadsSinceFrame = 0;
    }
}

void NullRenderer::drawScene(Scene* scene) { record(scene, true); }
void NullRenderer::drawOverlay(Node* root) { record(root, false); }

void NullRenderer::drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                                 const AffineTransform& transform) {
    _queue.addTriangles(texture, blend, triangles, transform);
}

void NullRenderer::addCustomCommand(const CustomCommand& command, const AffineTransform& transform) {
    _queue.addCustom(command, transform);
}

bool NullRenderer::beginClip(float alphaThreshold, bool inverted) {
    _queue.beginClip(alphaThreshold, inverted);
    return true;
}
void NullRenderer::beginClipContent() { _queue.beginClipContent(); }
void NullRenderer::endClip() { _queue.endClip(); }
void NullRenderer::beginGrid() { _queue.beginGrid(); }
void NullRenderer::endGrid(const GridMesh& mesh, const AffineTransform& transform) { _queue.endGrid(mesh, transform); }

}  // namespace engine
