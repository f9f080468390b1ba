/*
 * Makes one packed renderbuffer that serves a framebuffer as both its depth and its stencil
 * buffer.
 */
#include "engine/render/DepthStencilBuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

unsigned createDepthStencilBuffer(int width, int height) {
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    return renderbuffer;
}

void attachDepthStencilBuffer(unsigned renderbuffer) {
    // GL ES 2 has no combined attachment point, so the same buffer is attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace engine
