// The depth and stencil buffer of a render target, in the form the platform's GL takes: a packed
// depth-24 stencil-8 buffer on GL ES 2 (OES_packed_depth_stencil), WebGL's own depth-stencil
// format in a browser.
#pragma once

namespace engine {

// Makes the buffer for a width x height target; returns its renderbuffer name.
unsigned createDepthStencilBuffer(int width, int height);
// Attaches the buffer to the bound framebuffer.
void attachDepthStencilBuffer(unsigned renderbuffer);

}  // namespace engine
