// WebGL 1 has no packed depth-stencil extension: its DEPTH_STENCIL format, on one attachment point.
#include "engine/render/DepthStencilBuffer.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// WebGL 1's names for them (not in the GL ES 2 headers).
constexpr GLenum kWebGLDepthStencil = 0x84F9;
constexpr GLenum kWebGLDepthStencilAttachment = 0x821A;

}  // namespace

unsigned createDepthStencilBuffer(int width, int height) {
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, kWebGLDepthStencil, width, height);
    return renderbuffer;
}

void attachDepthStencilBuffer(unsigned renderbuffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, kWebGLDepthStencilAttachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace engine
