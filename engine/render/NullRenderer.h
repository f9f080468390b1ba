// A renderer for runs without a GL context: visits and records like the GL renderer, draws nothing.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void drawScene(Scene* scene) override;
    void drawOverlay(Node* root) override;
    void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                       const AffineTransform& transform) override;
    // Queued like the GL renderer's, so batches break around it; run after the visit, in order,
    // with a context that counts what it would draw.
    void addCustomCommand(const CustomCommand& command, const AffineTransform& transform) override;
    bool beginClip(float alphaThreshold, bool inverted) override;
    void beginClipContent() override;
    void endClip() override;
    void beginGrid() override;
    void endGrid(const GridMesh& mesh, const AffineTransform& transform) override;
    // The figures count the draw calls and uploads the GL renderer would make.
    const RenderStats& getFrameStats() const override { return _frameStats; }
    const RenderStats& getLastStats() const override { return _lastStats; }
    // The command list of the last drawing, for tests.
    const RenderQueue& getQueue() const { return _queue; }

    // A texture the GL renderer would bind: true when it would upload it first (new, or changed
    // since its last use).
    bool useTexture(const Texture2D* texture);

private:
    void record(Node* root, bool frame);
    void countBatches(RenderStats& stats);
    void runCustomCommands(RenderStats& stats);

    RenderQueue _queue;
    RenderStats _frameStats;
    RenderStats _lastStats;
    // The revision each texture had when last "uploaded".
    std::unordered_map<const Texture2D*, uint64_t> _uploaded;
    uint32_t _uploadsSinceFrame = 0;
};

}  // namespace engine
