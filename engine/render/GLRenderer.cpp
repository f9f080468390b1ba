/*
 * Records node drawing into a RenderQueue and then has GLQueueDrawer execute it. Visiting a scene
 * calls back into the draw, clip and grid methods, which append to the queue picked by the number
 * of open render targets. endTarget draws its queue at once, so a target's picture is ready before
 * the frame that uses it. drawQueue is the shared last step for frames, overlays and targets: it
 * finishes the list, draws it, gathers the statistics and empties the queue.
 */
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstring>

#include "engine/platform/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/QueueTextures.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

double wallSeconds() {
    using Clock = std::chrono::steady_clock;
    // A steady clock cannot jump when the system time is set; its start is arbitrary, so only
    // differences mean anything.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(GLContext* context, std::string* error) {
    if (!context || !context->makeCurrent()) {
        if (error)
            *error = "no current GL context";
        return nullptr;
    }
    std::unique_ptr<GLRenderer> renderer(new GLRenderer(context));
    if (!renderer->_drawer.init(error)) {
        return nullptr;
    }
    // queue() indexes by the number of open targets, so the frame's queue at index 0 must exist
    // before anything is recorded.
    renderer->_queues.push_back(std::make_unique<RenderQueue>());
    return renderer;
}

GLRenderer::~GLRenderer() {
    // The drawer is a member, destroyed after this body, and deletes its GL objects then, so the
    // context has to be current by now.
    _context->makeCurrent();
    _frameTarget.reset();
}

bool GLRenderer::frameSurface(Surface* surface) {
    const Size& win = Director::getInstance()->getWinSize();
    surface->pointsWide = win.width;
    surface->pointsHigh = win.height;
    if (!_context->isOffscreen()) {
        Size drawable = _context->getDrawableSize();
        surface->framebuffer = 0;
        surface->pixelsWide = static_cast<int>(drawable.width);
        surface->pixelsHigh = static_cast<int>(drawable.height);
        // A window with no area fails here, and the caller drops the recorded frame.
        return surface->pixelsWide > 0 && surface->pixelsHigh > 0;
    }
    // Off screen one point is one pixel, with a fractional window size cut down to whole pixels.
    int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    if (!_frameTarget || _frameTarget->getWidth() != w || _frameTarget->getHeight() != h) {
        _frameTarget = std::make_unique<RenderTarget>();
        if (!_frameTarget->init(w, h)) {
            _frameTarget.reset();
            return false;
        }
    }
    if (!_drawer.resources().prepareTarget(_frameTarget.get())) {
        return false;
    }
    surface->framebuffer = _frameTarget->getFramebuffer();
    surface->pixelsWide = w;
    surface->pixelsHigh = h;
    return true;
}

// Building the list ends where the drawer starts; what the drawer does is the GL work.
void GLRenderer::drawQueue(RenderQueue& queue, const Surface& surface, const Color4F* clear, double startSeconds) {
    queue.finish();
    _lastStats = RenderStats();
    _lastStats.droppedTriangles = queue.droppedTriangles();
    _lastStats.textures = static_cast<uint32_t>(texturesOf(queue).size());
    // The upload count is a running total, so the difference across the draw gives this drawing's
    // uploads.
    uint64_t uploadsBefore = _drawer.resources().getUploadCount();
    double executeStart = wallSeconds();
    _drawer.draw(queue, surface, clear, _lastStats);
    _lastStats.executeSeconds = wallSeconds() - executeStart;
    addExecutedDrawingSeconds(_lastStats.executeSeconds);
    _lastStats.uploads = static_cast<uint32_t>(_drawer.resources().getUploadCount() - uploadsBefore);
    queue.clear();
    _lastStats.seconds = wallSeconds() - startSeconds;
}

void GLRenderer::drawScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // A target begun and never ended is dropped rather than swallowing every later frame.
    _openTargets.clear();
    double start = wallSeconds();
    RenderQueue& frame = queue();
    frame.clear();
    // Records only, apart from targets opened and ended during the visit, which are drawn as they
    // end. The frame's surface is therefore prepared afterwards.
    scene->visit(this, AffineTransform::IDENTITY, 255);
    Surface surface;
    if (!_context->makeCurrent() || !frameSurface(&surface)) {
        frame.clear();
        return;
    }
    drawQueue(frame, surface, &_clearColor, start);
    _frameStats = _lastStats;
    uint64_t uploads = _drawer.resources().getUploadCount();
    // Counts from the previous frame, so target and overlay passes in between are included: a
    // total of 40 then and 46 now gives 6, even if 2 came from a target.
    _frameStats.uploads = static_cast<uint32_t>(uploads - _uploadsBeforeFrame);
    _uploadsBeforeFrame = uploads;
}

void GLRenderer::drawOverlay(Node* root) {
    if (!root) {
        return;
    }
    _openTargets.clear();
    double start = wallSeconds();
    RenderQueue& overlay = queue();
    overlay.clear();
    // The overlay root may sit below other nodes, so it starts from its parent's world transform.
    // The null clear further down keeps the frame beneath it visible.
    root->visit(this, parentToWorld(root), 255);
    Surface surface;
    if (!_context->makeCurrent() || !frameSurface(&surface)) {
        overlay.clear();
        return;
    }
    drawQueue(overlay, surface, nullptr, start);
}

void GLRenderer::drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                               const AffineTransform& transform) {
    queue().addTriangles(texture, blend, triangles, transform);
}

void GLRenderer::addCustomCommand(const CustomCommand& command, const AffineTransform& transform) {
    queue().addCustom(command, transform);
}

bool GLRenderer::beginClip(float alphaThreshold, bool inverted) {
    queue().beginClip(alphaThreshold, inverted);
    return true;
}
void GLRenderer::beginClipContent() { queue().beginClipContent(); }
void GLRenderer::endClip() { queue().endClip(); }
void GLRenderer::beginGrid() { queue().beginGrid(); }
void GLRenderer::endGrid(const GridMesh& mesh, const AffineTransform& transform) { queue().endGrid(mesh, transform); }

bool GLRenderer::beginTarget(RenderTarget* target, const Color4F* clear) {
    // A null target is pushed as well, so the matching endTarget pops the right entry and discards
    // what was recorded. The clear colour is copied, and the caller's pointer is not needed later.
    _openTargets.push_back({target, clear != nullptr, clear ? *clear : Color4F()});
    // Queue 0 belongs to the frame, so one open target needs two queues; queues are kept for later
    // targets at the same depth.
    if (_queues.size() <= _openTargets.size()) {
        _queues.push_back(std::make_unique<RenderQueue>());
    }
    queue().clear();
    return target != nullptr;
}

void GLRenderer::endTarget() {
    if (_openTargets.empty()) {
        return;
    }
    double start = wallSeconds();
    // Taken before the pop, because queue() depends on the number of open targets.
    RenderQueue& recorded = queue();
    OpenTarget open = _openTargets.back();
    _openTargets.pop_back();
    if (!open.target || !_context->makeCurrent() || !_drawer.resources().prepareTarget(open.target)) {
        recorded.clear();
        return;
    }
    Surface surface;
    surface.framebuffer = open.target->getFramebuffer();
    surface.pixelsWide = open.target->getWidth();
    surface.pixelsHigh = open.target->getHeight();
    // A target is drawn with one point per pixel, whatever the window's scale.
    surface.pointsWide = static_cast<float>(surface.pixelsWide);
    surface.pointsHigh = static_cast<float>(surface.pixelsHigh);
    drawQueue(recorded, surface, open.hasClear ? &open.clear : nullptr, start);
}

bool GLRenderer::readPixels(RenderTarget* target, Image* image) {
    // Framebuffer names mean something only in the context that made them, so a target last
    // prepared by another renderer is refused.
    if (!target || !image || !_context->makeCurrent() || target->getOwnerId() != _drawer.resources().getId() ||
        target->getFramebuffer() == 0) {
        return false;
    }
    int w = target->getWidth(), h = target->getHeight();
    // Read straight into the image and turn it upright there: no second picture-sized buffer.
    image->init(w, h);
    image->setPremultipliedAlpha(true);
    glBindFramebuffer(GL_FRAMEBUFFER, target->getFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    double readStart = wallSeconds();
    // glReadPixels waits for pending drawing to finish, so its time is added to the drawing time.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image->data().data());
    addExecutedDrawingSeconds(wallSeconds() - readStart);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> swap(row);
    // GL returns the bottom row first. With h = 5, rows 0 and 4 then 1 and 3 change places, and
    // row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* top = image->data().data() + static_cast<size_t>(y) * row;
        uint8_t* bottom = image->data().data() + static_cast<size_t>(h - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return true;
}

}  // namespace engine
