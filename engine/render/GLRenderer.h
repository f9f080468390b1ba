// The GL ES 2 renderer: records each drawing into a command list, then draws it with GL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GLQueueDrawer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

class GLContext;

class GLRenderer : public Renderer {
public:
    // The context must outlive the renderer. Null when the context cannot be made current or the
    // shaders do not build; error then says why.
    static std::unique_ptr<GLRenderer> create(GLContext* context, std::string* error = nullptr);
    ~GLRenderer() override;

    void drawScene(Scene* scene) override;
    void drawOverlay(Node* root) override;
    void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                       const AffineTransform& transform) override;
    void addCustomCommand(const CustomCommand& command, const AffineTransform& transform) override;
    bool beginClip(float alphaThreshold, bool inverted) override;
    void beginClipContent() override;
    void endClip() override;
    void beginGrid() override;
    void endGrid(const GridMesh& mesh, const AffineTransform& transform) override;
    bool beginTarget(RenderTarget* target, const Color4F* clear) override;
    void endTarget() override;
    bool readPixels(RenderTarget* target, Image* image) override;
    const RenderStats& getFrameStats() const override { return _frameStats; }
    const RenderStats& getLastStats() const override { return _lastStats; }

    // The colour each frame starts from (opaque black by default).
    void setClearColor(const Color4F& colour) { _clearColor = colour; }
    GLContext* getContext() const { return _context; }
    // Where off-screen frames are drawn; null for a window context or before the first frame.
    RenderTarget* getFrameTarget() const { return _frameTarget.get(); }
    // Textures uploaded and still alive.
    size_t getTextureCount() const { return _drawer.resources().getTextureCount(); }

private:
    struct OpenTarget {
        RenderTarget* target;
        bool hasClear;
        Color4F clear;
    };
    explicit GLRenderer(GLContext* context) : _context(context) {}
    RenderQueue& queue() { return *_queues[_openTargets.size()]; }
    // The frame's surface: the window's framebuffer, or the off-screen frame target.
    bool frameSurface(Surface* surface);
    void drawQueue(RenderQueue& queue, const Surface& surface, const Color4F* clear, double startSeconds);

    GLContext* _context;
    mutable GLQueueDrawer _drawer;
    // One queue per open render target, the frame's first.
    std::vector<std::unique_ptr<RenderQueue>> _queues;
    std::vector<OpenTarget> _openTargets;
    std::unique_ptr<RenderTarget> _frameTarget;
    Color4F _clearColor{0, 0, 0, 1};
    RenderStats _frameStats;
    RenderStats _lastStats;
    // The upload count when the last frame's figures were taken.
    uint64_t _uploadsBeforeFrame = 0;
};

}  // namespace engine
