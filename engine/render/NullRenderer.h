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
    bool beginClip(float alphaThreshold, bool inverted) override;
    void beginClipContent() override;
    void endClip() override;
    void beginGrid() override;
    void endGrid(const GridMesh& mesh, const AffineTransform& transform) override;
    // The figures count the batches and uploads the GL renderer would make.
    const RenderStats& getFrameStats() const override { return _frameStats; }
    const RenderStats& getLastStats() const override { return _lastStats; }
    // The command list of the last drawing, for tests.
    const RenderQueue& getQueue() const { return _queue; }

private:
    void record(Node* root, bool frame);
    // The textures of the list the GL renderer would upload first: new, or changed since.
    uint32_t countUploads();

    RenderQueue _queue;
    RenderStats _frameStats;
    RenderStats _lastStats;
    // The revision each texture had when last "uploaded".
    std::unordered_map<const Texture2D*, uint64_t> _uploaded;
    uint32_t _uploadsSinceFrame = 0;
};

}  // namespace engine
