/*
 * Pairs a colour texture with the names of its GL framebuffer and renderbuffer. init sets the size
 * and makes a fresh texture; a renderer later stores the GL names through adoptGL, and releaseGL
 * passes them on to GLResources with the id of their owner.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/GLResources.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTarget::~RenderTarget() { releaseGL(); }

bool RenderTarget::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return false;
    }
    // Framebuffer names left from an earlier init belong to the old texture, so they go before it
    // is replaced. A refused size returns above this and leaves the old picture whole.
    releaseGL();
    auto* texture = new Texture2D();
    texture->initAsRenderTarget(width, height);
    _texture.reset(texture);
    texture->release();
    _width = width;
    _height = height;
    return true;
}

void RenderTarget::adoptGL(uint64_t ownerId, uint32_t framebuffer, uint32_t renderbuffer) {
    _ownerId = ownerId;
    _framebuffer = framebuffer;
    _renderbuffer = renderbuffer;
}

// Zeroing the names makes a repeated call do nothing, so the destructor may follow an explicit
// release.
void RenderTarget::releaseGL() {
    if (_framebuffer || _renderbuffer) {
        GLResources::releaseTarget(_ownerId, _framebuffer, _renderbuffer);
    }
    _ownerId = 0;
    _framebuffer = 0;
    _renderbuffer = 0;
}

}  // namespace engine
