/*
 * Walks a node tree into a render queue and counts the result without touching GL. Nodes call back
 * into the draw, clip and grid methods during the visit, and each call is forwarded to the queue.
 */
#include "engine/render/NullRenderer.h"

#include <chrono>

#include "engine/scene/Scene.h"

namespace engine {

void NullRenderer::record(Node* root, bool frame) {
    auto start = std::chrono::steady_clock::now();
    _queue.clear();
    if (root) {
        // A frame starts from the identity, while an overlay root starts from its parent's world
        // transform. A null root leaves an empty queue and zero counts.
        root->visit(this, frame ? AffineTransform::IDENTITY : parentToWorld(root), 255);
    }
    // Closes whatever the nodes left open before the counts are taken.
    _queue.finish();
    _lastStats = RenderStats();
    _lastStats.drawCalls = _queue.batchCount();
    _lastStats.vertices = static_cast<uint32_t>(_queue.vertices().size());
    _lastStats.droppedTriangles = _queue.droppedTriangles();
    _lastStats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Overlays update only the last stats, so the frame's figures survive them.
    if (frame) {
        _frameStats = _lastStats;
    }
}

void NullRenderer::drawScene(Scene* scene) { record(scene, true); }
void NullRenderer::drawOverlay(Node* root) { record(root, false); }

void NullRenderer::drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                                 const AffineTransform& transform) {
    _queue.addTriangles(texture, blend, triangles, transform);
}

// Always true, as recording a clip cannot fail here.
bool NullRenderer::beginClip(float alphaThreshold, bool inverted) {
    _queue.beginClip(alphaThreshold, inverted);
    return true;
}
void NullRenderer::beginClipContent() { _queue.beginClipContent(); }
void NullRenderer::endClip() { _queue.endClip(); }
void NullRenderer::beginGrid() { _queue.beginGrid(); }
void NullRenderer::endGrid(const GridMesh& mesh, const AffineTransform& transform) { _queue.endGrid(mesh, transform); }

}  // namespace engine
