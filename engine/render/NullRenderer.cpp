#include "engine/render/NullRenderer.h"

#include <chrono>

#include "engine/render/QueueTextures.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// What the GL renderer uploads when binding: pixels of their full size, not a render target's.
bool hasPixelsToUpload(const Texture2D* texture) {
    size_t expected = static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
    return expected > 0 && !texture->isRenderTarget() && texture->getPixels().size() >= expected;
}

}  // namespace

uint32_t NullRenderer::countUploads() {
    uint32_t uploads = 0;
    for (Texture2D* texture : texturesOf(_queue)) {
        if (!hasPixelsToUpload(texture)) {
            continue;
        }
        // Revisions are never shared, so a texture made where a dead one was counts as new.
        uint64_t& uploaded = _uploaded[texture];
        if (uploaded != texture->getRevision()) {
            uploaded = texture->getRevision();
            ++uploads;
        }
    }
    return uploads;
}

void NullRenderer::record(Node* root, bool frame) {
    auto start = std::chrono::steady_clock::now();
    _queue.clear();
    if (root) {
        root->visit(this, frame ? AffineTransform::IDENTITY : parentToWorld(root), 255);
    }
    _queue.finish();
    _lastStats = RenderStats();
    _lastStats.drawCalls = _queue.batchCount();
    _lastStats.vertices = static_cast<uint32_t>(_queue.vertices().size());
    _lastStats.droppedTriangles = _queue.droppedTriangles();
    _lastStats.textures = static_cast<uint32_t>(texturesOf(_queue).size());
    _lastStats.uploads = countUploads();
    _lastStats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

bool NullRenderer::beginClip(float alphaThreshold, bool inverted) {
    _queue.beginClip(alphaThreshold, inverted);
    return true;
}
void NullRenderer::beginClipContent() { _queue.beginClipContent(); }
void NullRenderer::endClip() { _queue.endClip(); }
void NullRenderer::beginGrid() { _queue.beginGrid(); }
void NullRenderer::endGrid(const GridMesh& mesh, const AffineTransform& transform) { _queue.endGrid(mesh, transform); }

}  // namespace engine
