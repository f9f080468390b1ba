/*
 * Owns the GL names one renderer creates for textures and render targets, and ties them to the
 * engine objects they serve. bind uploads a texture when its revision has moved on and may then
 * drop its pixels from memory; a hook reads them back from GL when they are wanted again. Releases
 * can come at any time, so names are only queued, and deletePending deletes them once the context
 * is current. A list of live instances lets the static hooks find the owner among several
 * renderers.
 */
#include "engine/render/GLResources.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/render/DepthStencilBuffer.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Outlives every renderer, static ones included.
std::vector<GLResources*>& liveResources() {
    static auto* live = new std::vector<GLResources*>();
    return *live;
}

// Ids are not reused, so a target left over from a destroyed renderer cannot be taken for a later
// one's.
uint64_t nextId = 1;

// A lost WebGL context takes its textures with it; an EGL context on the device keeps them.
#if defined(__EMSCRIPTEN__)
constexpr bool kReleasesUploadedPixels = false;
#else
constexpr bool kReleasesUploadedPixels = true;
#endif

GLResources* findById(uint64_t id) {
    for (GLResources* r : liveResources()) {
        if (r->getId() == id)
            return r;
    }
    return nullptr;
}

}  // namespace

// Keeps the context current at construction, because readBack may be called while another is
// current. Make the context current first, or pictures cannot be read back.
GLResources::GLResources() : _id(nextId++), _context(GLContext::current()) {
    liveResources().push_back(this);
    Texture2D::setReleaseHook(&GLResources::onTextureReleased);
    Texture2D::setRestoreHook(&GLResources::onPixelsWanted);
}

GLResources::~GLResources() {
    // Pictures held only here go back to memory before their GL side goes.
    for (const auto& owned : _owners) {
        // getPixels reaches onPixelsWanted, which searches the live list, so this must run before
        // this object is removed from it.
        if (owned.second->hasReleasedPixels()) {
            owned.second->getPixels();
        }
    }
    auto& live = liveResources();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The hooks are shared by the instances, so they stay until the last one goes.
    if (live.empty()) {
        Texture2D::setReleaseHook(nullptr);
        Texture2D::setRestoreHook(nullptr);
    }
    for (const auto& owned : _owners) {
        _deadTextures.push_back(owned.first);
    }
    if (_white) {
        _deadTextures.push_back(_white);
    }
    for (const SharedDepthStencil& shared : _sharedDepthStencils) {
        _deadRenderbuffers.push_back(shared.renderbuffer);
    }
    // Deletes directly with GL, so the owner's context has to be current during destruction.
    deletePending();
}

void GLResources::onTextureReleased(const Texture2D* texture, uint32_t glName) {
    for (GLResources* r : liveResources()) {
        auto it = r->_owners.find(glName);
        // Two contexts can hand out the same number, say 5, for different textures, so the pointer
        // must match as well as the name. The name is queued, since this context may not be the
        // current one.
        if (it != r->_owners.end() && it->second == texture) {
            r->_owners.erase(it);
            r->_deadTextures.push_back(glName);
        }
    }
}

bool GLResources::onPixelsWanted(const Texture2D* texture, PixelBytes& pixels) {
    for (GLResources* r : liveResources()) {
        if (r->owns(texture)) {
            return r->readBack(texture, pixels);
        }
    }
    return false;
}

// Through a framebuffer of its own around the texture: RGBA8 both ways, so the bytes are the ones
// uploaded, rows in the same order.
bool GLResources::readBack(const Texture2D* texture, PixelBytes& pixels) {
    GLContext* previous = GLContext::current();
    if (!_context || !_context->makeCurrent()) {
        return false;
    }
    // Pixels may be wanted in the middle of a draw, so the bound framebuffer is saved and put
    // back; otherwise later drawing would go to the wrong place.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getGLName(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    // The caller may be drawing with another renderer's context, which has to be current again
    // before it goes on.
    if (previous && previous != _context) {
        previous->makeCurrent();
    }
    return complete;
}

void GLResources::releaseTarget(uint64_t ownerId, uint32_t framebuffer, uint32_t renderbuffer) {
    GLResources* owner = findById(ownerId);
    // When the owner is gone its names are dropped: queued on another renderer they could delete
    // an unrelated object with the same number.
    if (!owner) {
        return;
    }
    if (framebuffer)
        owner->_deadFramebuffers.push_back(framebuffer);
    if (renderbuffer)
        owner->_deadRenderbuffers.push_back(renderbuffer);
}

// The context that made these names must be current. GLQueueDrawer::draw calls this before each
// drawing, and the destructor once more.
void GLResources::deletePending() {
    if (!_deadTextures.empty()) {
        glDeleteTextures(static_cast<GLsizei>(_deadTextures.size()), _deadTextures.data());
        _deadTextures.clear();
    }
    if (!_deadFramebuffers.empty()) {
        glDeleteFramebuffers(static_cast<GLsizei>(_deadFramebuffers.size()), _deadFramebuffers.data());
        _deadFramebuffers.clear();
    }
    if (!_deadRenderbuffers.empty()) {
        glDeleteRenderbuffers(static_cast<GLsizei>(_deadRenderbuffers.size()), _deadRenderbuffers.data());
        _deadRenderbuffers.clear();
    }
}

// A texture's GL name may come from another (possibly destroyed) renderer: only names this one
// created for this very texture count.
bool GLResources::owns(const Texture2D* texture) const {
    auto it = _owners.find(texture->getGLName());
    return texture->getGLName() != 0 && it != _owners.end() && it->second == texture;
}

// A name another renderer gave the texture is that renderer's to delete now: it would otherwise
// keep the picture, and a pointer to the texture, until it goes.
uint32_t GLResources::create(Texture2D* texture) {
    if (texture->getGLName() != 0) {
        onTextureReleased(texture, texture->getGLName());
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    _owners[name] = texture;
    // Records revision 0 as uploaded; bind compares it with the texture's own revision and uploads
    // when they differ.
    texture->setGLName(name, 0);
    return name;
}

void GLResources::applyParameters(const Texture2D* texture) {
    // Acts on the texture currently bound. The minifying filter has to be set, because GL's
    // default expects mipmaps, and with only level 0 uploaded the texture would be incomplete.
    GLint filter = texture->getFilter() == Texture2D::Filter::NEAREST ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture->getWrap() == Texture2D::Wrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// A texture whose pixels were released has its picture here already (a new picture brings its
// pixels back): only its parameters changed.
void GLResources::upload(Texture2D* texture) {
    if (!texture->isRenderTarget() && !texture->hasReleasedPixels()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->getPixels().data());
        ++_uploads;
    }
    applyParameters(texture);
    // Marks the current revision as uploaded, so later binds skip this work until the texture
    // changes.
    texture->setGLName(texture->getGLName(), texture->getRevision());
    if (kReleasesUploadedPixels) {
        texture->releasePixels();
    }
}

bool GLResources::bind(Texture2D* texture) {
    if (!texture->holdsPixels()) {
        return false;
    }
    if (!owns(texture)) {
        // The order matters below: creating a name first releases the old one, after which its
        // renderer could no longer supply the pixels.
        if (texture->isRenderTarget()) {
            return false;  // its picture lives in another renderer's GL objects
        }
        // Released pixels come back from the renderer that holds them, before the name changes.
        if (texture->hasReleasedPixels() && texture->getPixels().empty()) {
            return false;
        }
        create(texture);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->getGLName());
    if (texture->getUploadedRevision() != texture->getRevision()) {
        upload(texture);
    }
    return true;
}

void GLResources::bindWhite() {
    glActiveTexture(GL_TEXTURE0);
    // Made on first use and kept until the destructor; it stays out of _owners because no
    // Texture2D stands behind it.
    if (!_white) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _white);
}

uint32_t GLResources::depthStencilFor(const RenderTarget* target, bool* own) {
    const int w = target->getWidth(), h = target->getHeight();
    *own = !target->sharesDepthStencil();
    // A target with its own buffer keeps its depth and stencil between passes. Shared ones are
    // found by size, so two 512 by 512 targets use one buffer and can overwrite each other's
    // contents.
    if (*own) {
        return createDepthStencilBuffer(w, h);
    }
    for (const SharedDepthStencil& shared : _sharedDepthStencils) {
        if (shared.width == w && shared.height == h) {
            return shared.renderbuffer;
        }
    }
    const uint32_t renderbuffer = createDepthStencilBuffer(w, h);
    _sharedDepthStencils.push_back({w, h, renderbuffer});
    return renderbuffer;
}

bool GLResources::prepareTarget(RenderTarget* target) {
    Texture2D* texture = target->getTexture();
    if (!texture) {
        return false;
    }
    // Already set up by this renderer, so repeated calls are cheap and keep the picture.
    if (target->getOwnerId() == _id && owns(texture) && target->getFramebuffer() != 0) {
        return true;
    }
    target->releaseGL();
    if (owns(texture)) {
        // Removed from _owners before create runs, so the release made there finds no entry and
        // the old name is queued only once.
        _owners.erase(texture->getGLName());
        _deadTextures.push_back(texture->getGLName());
    }
    GLuint colour = create(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour);
    // Allocates storage without contents; the pixels are undefined until something clears or draws
    // them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target->getWidth(), target->getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    upload(texture);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    bool ownBuffer = false;
    const GLuint renderbuffer = depthStencilFor(target, &ownBuffer);
    attachDepthStencilBuffer(renderbuffer);
    // The target takes the names before the completeness check, so releaseGL can give them back on
    // failure. A shared buffer is passed as 0, or releasing one target would delete the buffer
    // others are attached to.
    target->adoptGL(_id, framebuffer, ownBuffer ? renderbuffer : 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound, so the caller has to bind the target itself before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Nothing can be drawn into it or read from it; the next use tries again.
        target->releaseGL();
    }
    return complete;
}

}  // namespace engine
