// An off-screen picture to draw into: an RGBA8 colour texture with a depth 24 / stencil 8 buffer.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Larger targets are refused: GL ES devices rarely draw into more, and reading one back would
    // take gigabytes.
    static constexpr int MAX_SIDE = 8192;

    // Sizes the target; the GL side is made by the renderer on first use. False for an empty size
    // or a side over MAX_SIDE.
    bool init(int width, int height);
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // The colour texture, rows from the bottom; drawable by sprites once something was drawn.
    Texture2D* getTexture() const { return _texture.get(); }
    // A target drawn on its own (never while another is being drawn) may use its renderer's one
    // depth-stencil buffer of its size instead of a window-sized buffer per picture: render
    // textures and snapshots do (every drawing clears what it uses); a grid's capture, drawn in the
    // middle of another target's drawing, keeps its own.
    void setSharesDepthStencil(bool shares) { _sharesDepthStencil = shares; }
    bool sharesDepthStencil() const { return _sharesDepthStencil; }

    // The GL side, managed by the renderer that made it.
    uint64_t getOwnerId() const { return _ownerId; }
    uint32_t getFramebuffer() const { return _framebuffer; }
    // renderbuffer is 0 for a shared depth-stencil buffer (its renderer keeps it).
    void adoptGL(uint64_t ownerId, uint32_t framebuffer, uint32_t renderbuffer);
    // Hands the framebuffer and its own renderbuffer back to their renderer for deletion.
    void releaseGL();

private:
    int _width = 0;
    int _height = 0;
    bool _sharesDepthStencil = false;
    RefPtr<Texture2D> _texture;
    uint64_t _ownerId = 0;
    uint32_t _framebuffer = 0;
    uint32_t _renderbuffer = 0;
};

}  // namespace engine
