/*
 * Replays a recorded RenderQueue into a Surface with GL ES 2. init must succeed before draw, since
 * it builds the programs, the buffers and the GLResources that drawing relies on. draw uploads the
 * queue's vertices and indices once, then walks the commands in order, so batches, custom drawing,
 * stencil clips and grid captures act on one shared GL state. A stack of surfaces says where
 * drawing goes: beginGrid pushes a capture target, endGrid pops it and draws the captured picture
 * through a mesh. The bound program, blend and buffers are cached in members, so GL calls made
 * around them would leave the cache stale.
 */
#include "engine/render/GLQueueDrawer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Each nested clip takes one stencil bit, so eight can be open at once; beginClip counts deeper
// ones as overflow.
constexpr int kStencilBits = 8;
// Scales the z of grid vertices into clip space with its sign turned: z = 8192 lands on the near
// plane at -1 and z = -8192 on the far plane at 1, so a larger z is nearer.
constexpr float kDepthScale = 1.0f / 8192.0f;

// Column-major ortho projection of surface points, times the node-to-world transform.
void projectionTimes(const Surface& surface, const AffineTransform& t, float* m) {
    // On an 800 by 600 surface sx is 0.0025, so x = 400 becomes 400 * 0.0025 - 1 = 0, the centre,
    // and y = 600 becomes 1, the top edge. Neither size in points may be zero.
    float sx = 2.0f / surface.pointsWide, sy = 2.0f / surface.pointsHigh;
    const float values[16] = {t.a * sx,      t.b * sy,      0, 0, t.c * sx, t.d * sy, 0, 0, 0, 0, -kDepthScale, 0,
                              t.tx * sx - 1, t.ty * sy - 1, 0, 1};
    for (int i = 0; i < 16; ++i)
        m[i] = values[i];
}

// The cheapest textured shader giving the same pixels as texture times vertex colour: texture
// alone when every vertex is opaque white, texture times the alpha byte when every vertex is white
// at some opacity (premultiplied: r = g = b = a), the full colour otherwise.
ShaderKind texturedShaderFor(const Vertex* vertex, uint32_t count) {
    bool opaque = true;
    for (const Vertex* end = vertex + count; vertex != end; ++vertex) {
        const Color4B& c = vertex->color;
        // One tinted vertex decides the whole batch: (255, 0, 0, 255) needs the full colour
        // shader, while (128, 128, 128, 128) is white at about half opacity and lets the scan go
        // on.
        if (c.r != c.a || c.g != c.a || c.b != c.a) {
            return ShaderKind::POSITION_TEXTURE_COLOR;
        }
        // One vertex with alpha below 255 is enough to need the opacity shader for the batch.
        opaque = opaque && c.a == 255;
    }
    return opaque ? ShaderKind::POSITION_TEXTURE : ShaderKind::POSITION_TEXTURE_OPACITY;
}

ShaderKind shaderFor(const RenderQueue& queue, const RenderCommand& command) {
    const BatchKey& key = command.key;
    // Tested before the texture, so an untextured batch can get the alpha test shader too;
    // drawBatch then binds a white texture for it to sample.
    if (key.alphaThreshold < 1) {
        return ShaderKind::POSITION_TEXTURE_COLOR_ALPHA_TEST;
    }
    if (!key.texture) {
        return ShaderKind::POSITION_COLOR;
    }
    return texturedShaderFor(queue.vertices().data() + command.vertexStart, command.vertexCount);
}

// Enabled arrays are context state in ES 2, not part of the program. An array left enabled from
// the previous program could still point into a buffer too short for the next draw, so unused ones
// are switched off.
void enableAttributes(const ShaderProgram& program) {
    glEnableVertexAttribArray(ShaderProgram::POSITION);
    if (program.usesColor()) {
        glEnableVertexAttribArray(ShaderProgram::COLOR);
    } else {
        glDisableVertexAttribArray(ShaderProgram::COLOR);
    }
    if (program.usesTexture()) {
        glEnableVertexAttribArray(ShaderProgram::TEX_COORD);
    } else {
        glDisableVertexAttribArray(ShaderProgram::TEX_COORD);
    }
}

// Runs a custom command's drawing through the drawer with the command's transform.
class DrawerContext : public CustomDrawContext {
public:
    DrawerContext(GLQueueDrawer& drawer, const AffineTransform& transform) : _drawer(drawer), _transform(transform) {}
    const AffineTransform& getTransform() const override { return _transform; }
    void drawTextured(Texture2D* texture, const BlendFunc& blend, Primitive primitive, const Vec2* positions,
                      const Vec2* texCoords, uint32_t count) override {
        _drawer.drawTextured(texture, blend, primitive == Primitive::TRIANGLE_STRIP, _transform, positions, texCoords,
                             count);
    }

private:
    // A reference into the drawer running the queue; runCustom builds this context on the stack,
    // so a command must not keep it after returning.
    GLQueueDrawer& _drawer;
    AffineTransform _transform;
};

}  // namespace

GLQueueDrawer::~GLQueueDrawer() {
    const GLuint buffers[] = {_queueVertexBuffer, _queueIndexBuffer, _streamVertexBuffer, _streamIndexBuffer};
    // Zero names are ignored by GL, so a drawer whose init failed before making its buffers can
    // still be destroyed.
    glDeleteBuffers(4, buffers);
    // Targets go before _resources: GLResources::releaseTarget can queue a target's names only
    // while their owner is alive, and the owner deletes what is queued as it goes.
    _gridTargets.clear();
    _resources.reset();
}

bool GLQueueDrawer::init(std::string* error) {
    // The array index is the ShaderKind value, which useProgram relies on. A failed build returns
    // before _resources exists, so resources() must not be used after a false result.
    for (int i = 0; i < SHADER_KIND_COUNT; ++i) {
        if (!_programs[i].build(static_cast<ShaderKind>(i), error)) {
            return false;
        }
    }
    GLuint buffers[4];
    glGenBuffers(4, buffers);
    _queueVertexBuffer = buffers[0];
    _queueIndexBuffer = buffers[1];
    _streamVertexBuffer = buffers[2];
    _streamIndexBuffer = buffers[3];
    _resources = std::make_unique<GLResources>();
    return true;
}

void GLQueueDrawer::draw(const RenderQueue& queue, const Surface& surface, const Color4F* clear, RenderStats& stats) {
    // Names of released textures and targets wait in GLResources until a moment when the context
    // is known to be current, which is here.
    _resources->deletePending();
    _queue = &queue;
    _stats = &stats;
    // The bottom entry is the caller's surface; endGrid refuses to pop it, so _surfaces.back() is
    // valid throughout the draw.
    _surfaces.assign(1, surface);
    // GL state may have changed since the last draw, so both GL and the cached values start from a
    // known point, before the clear that depends on the write masks.
    resetState();
    bindSurface(surface);
    if (clear) {
        clearSurface(*clear);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _queueVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.vertices().size() * sizeof(Vertex)),
                 queue.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _queueIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.indices().size() * sizeof(uint16_t)),
                 queue.indices().data(), GL_STREAM_DRAW);
    _queueBuffersBound = false;
    for (const RenderCommand& command : queue.commands()) {
        switch (command.kind) {
            case RenderCommand::Kind::BATCH:
                drawBatch(command);
                break;
            case RenderCommand::Kind::CUSTOM:
                runCustom(queue.custom(command.payload));
                break;
            case RenderCommand::Kind::CLIP_BEGIN:
                beginClip(command.inverted);
                break;
            case RenderCommand::Kind::CLIP_CONTENT:
                beginClipContent();
                break;
            case RenderCommand::Kind::CLIP_END:
                endClip();
                break;
            case RenderCommand::Kind::GRID_BEGIN:
                beginGrid();
                break;
            case RenderCommand::Kind::GRID_END:
                endGrid(command.payload == RenderCommand::NO_PAYLOAD ? nullptr : &queue.grid(command.payload));
                break;
        }
    }
    // Closes grids the queue left open, so what was captured still reaches the outer surface,
    // drawn flat.
    while (_surfaces.size() > 1) {
        endGrid(nullptr);
    }
    resetState();
    // Submits the commands without waiting for them to finish, so time measured around draw need
    // not include the GPU's work.
    glFlush();
    _queue = nullptr;
    _stats = nullptr;
}

// Brings GL and the cached state back into agreement. Program -1 matches no ShaderKind, so the
// next useProgram binds its program and sets up the arrays. It also runs at the end of draw, so a
// clip left open does not leave the write masks shut for later GL work.
void GLQueueDrawer::resetState() {
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    _clipLevel = 0;
    _clipOverflow = 0;
    _savedClipLevels.clear();
    _currentProgram = -1;
    _blend = BlendFunc{0, 0};
}

void GLQueueDrawer::bindSurface(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    // The viewport is in pixels while the projection works in points; a surface 800 points wide
    // with 1600 pixels therefore draws two pixels per point.
    glViewport(0, 0, surface.pixelsWide, surface.pixelsHigh);
}

void GLQueueDrawer::clearSurface(const Color4F& colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClearDepthf(1);
    glClearStencil(0);
    // glClear obeys the write masks, and applyClipTest leaves the stencil mask at 0, so they are
    // opened first or part of the clear would be lost.
    glStencilMask(0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

const ShaderProgram& GLQueueDrawer::useProgram(ShaderKind kind, const AffineTransform& transform) {
    const ShaderProgram& program = _programs[static_cast<int>(kind)];
    if (_currentProgram != static_cast<int>(kind)) {
        program.use();
        enableAttributes(program);
        _currentProgram = static_cast<int>(kind);
    }
    float matrix[16];
    projectionTimes(_surfaces.back(), transform, matrix);
    // Set on each call, even when the program stays bound: the transform or the surface may have
    // changed, and each program keeps its own uniform value.
    program.setMatrix(matrix);
    return program;
}

// Alpha always accumulates as premultiplied coverage, so targets read back with a usable alpha.
void GLQueueDrawer::setBlend(const BlendFunc& blend) {
    if (blend == _blend) {
        return;
    }
    _blend = blend;
    // For an "over" blend alpha uses GL_ONE as its source factor. Drawing alpha 0.5 over an opaque
    // pixel gives 0.5 + 1 * 0.5 = 1; with a source factor of SRC_ALPHA it would give 0.25 + 0.5 =
    // 0.75 and leave a hole in the target's alpha.
    bool over = blend.dst == BlendFunc::ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(blend.src, blend.dst, over ? GL_ONE : blend.src, blend.dst);
}

void GLQueueDrawer::bindQueueBuffers() {
    // drawTextured and drawGridMesh clear this flag when they bind the stream buffers. The vertex
    // buffer must be right before glVertexAttribPointer, which captures the binding at that call.
    if (_queueBuffersBound) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _queueVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _queueIndexBuffer);
    _queueBuffersBound = true;
}

void GLQueueDrawer::drawBatch(const RenderCommand& command) {
    if (command.indexCount == 0) {
        return;
    }
    ShaderKind kind = shaderFor(*_queue, command);
    if (command.key.texture) {
        // A texture that cannot be bound drops the batch, and the statistics do not count it.
        if (!_resources->bind(command.key.texture)) {
            return;
        }
    } else if (kind == ShaderKind::POSITION_TEXTURE_COLOR_ALPHA_TEST) {
        // Sampling white leaves the vertex colour as it is, so the alpha test then works on the
        // vertex alpha alone.
        _resources->bindWhite();
    }
    // Batch vertices are already in the surface's points, so no further transform is applied.
    const ShaderProgram& program = useProgram(kind, AffineTransform::IDENTITY);
    program.setAlphaThreshold(command.key.alphaThreshold);
    setBlend(command.key.blend);
    bindQueueBuffers();
    // Indices are 16 bit and count from the batch's first vertex, and ES 2 has no base vertex
    // draw, so the attribute pointers are moved instead: with vertexStart 1000, index 0 reads
    // vertex 1000. A queue can thus hold more than 65536 vertices in all.
    const auto base = static_cast<uintptr_t>(command.vertexStart) * sizeof(Vertex);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(ShaderProgram::POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Vertex, position)));
    glVertexAttribPointer(ShaderProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
    glVertexAttribPointer(ShaderProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Vertex, texCoord)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(command.indexStart) * sizeof(uint16_t)));
    ++_stats->drawCalls;
    _stats->vertices += command.vertexCount;
}

void GLQueueDrawer::runCustom(const RenderQueue::CustomEntry& entry) {
    DrawerContext context(*this, entry.transform);
    entry.command(context);
}

void GLQueueDrawer::drawTextured(Texture2D* texture, const BlendFunc& blend, bool strip,
                                 const AffineTransform& transform, const Vec2* positions, const Vec2* texCoords,
                                 uint32_t count) {
    // _stats is set only while draw runs, so a call at another time draws nothing. The bind comes
    // last because it may upload the texture.
    if (!_stats || !texture || !positions || !texCoords || count < 3 || !_resources->bind(texture)) {
        return;
    }
    useProgram(ShaderKind::POSITION_TEXTURE, transform);
    setBlend(blend);
    // Four floats per vertex, x, y, u, v, which gives the stride of 16 bytes and the texture
    // coordinates at byte 8 below.
    _scratch.resize(static_cast<size_t>(count) * 4);
    for (uint32_t i = 0; i < count; ++i) {
        float* v = &_scratch[static_cast<size_t>(i) * 4];
        v[0] = positions[i].x;
        v[1] = positions[i].y;
        v[2] = texCoords[i].x;
        v[3] = texCoords[i].y;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertexBuffer);
    _queueBuffersBound = false;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)), _scratch.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(ShaderProgram::POSITION, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(ShaderProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    // A list drops an incomplete last triangle: 7 vertices draw 6 as two triangles, while a strip
    // uses all 7 for five.
    GLsizei drawn = strip ? static_cast<GLsizei>(count) : static_cast<GLsizei>(count - count % 3);
    glDrawArrays(strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0, drawn);
    ++_stats->drawCalls;
    _stats->vertices += static_cast<uint32_t>(drawn);
}

// Clip level n owns stencil bit n-1; content shows where the bits of every open level are set.
void GLQueueDrawer::beginClip(bool inverted) {
    // Once one clip overflows, those inside it do too, so the ends unwind in reverse order. The
    // shape is still hidden by the colour mask, and the clips already open keep applying.
    if (_clipLevel >= kStencilBits || _clipOverflow > 0) {
        ++_clipOverflow;
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    ++_clipLevel;
    GLuint bit = 1u << (_clipLevel - 1);
    glEnable(GL_STENCIL_TEST);
    // Level 3 owns bit 4. Limiting the mask to it lets the clear and the shape below leave the
    // bits of the outer levels alone.
    glStencilMask(bit);
    glClearStencil(inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The test fails for each fragment, so the first operation, REPLACE, writes the reference
    // value wherever the shape is drawn. A normal clip clears the bit and the shape sets it; an
    // inverted one sets it everywhere and the shape writes 0, leaving the content visible outside
    // the shape.
    glStencilFunc(GL_NEVER, inverted ? 0 : static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void GLQueueDrawer::beginClipContent() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (_clipOverflow > 0) {
        return;
    }
    applyClipTest();
}

void GLQueueDrawer::applyClipTest() {
    // Content must not change the bits it is tested against, so stencil writes are off until the
    // next beginClip or clearSurface.
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (_clipLevel == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // With three levels open the mask is 7, and a pixel passes only when bits 1, 2 and 4 are all
    // set, that is, inside each of the three clips.
    GLuint mask = (1u << _clipLevel) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
}

void GLQueueDrawer::endClip() {
    // Opened even for an overflowing clip, whose beginClip shut it and whose content may never
    // have begun.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (_clipOverflow > 0) {
        --_clipOverflow;
        return;
    }
    if (_clipLevel == 0) {
        return;
    }
    // The closed level's bit stays in the buffer; the narrower mask ignores it, and the next
    // beginClip at this level clears it.
    --_clipLevel;
    applyClipTest();
}

RenderTarget* GLQueueDrawer::gridTarget(size_t depth, const Surface& surface) {
    if (_gridTargets.size() <= depth) {
        _gridTargets.resize(depth + 1);
    }
    auto& target = _gridTargets[depth];
    // Targets are kept between frames, one per nesting depth, and remade when the surface's pixel
    // size changes.
    if (!target || target->getWidth() != surface.pixelsWide || target->getHeight() != surface.pixelsHigh) {
        target = std::make_unique<RenderTarget>();
        target->init(surface.pixelsWide, surface.pixelsHigh);
    }
    return target.get();
}

void GLQueueDrawer::beginGrid() {
    // Copied, because the push_back below may move the vector's storage.
    Surface outer = _surfaces.back();
    RenderTarget* target = gridTarget(_surfaces.size() - 1, outer);
    if (!_resources->prepareTarget(target)) {
        // Without a capture the content is drawn straight; the matching end draws nothing.
        _surfaces.push_back(outer);
        // -1 tells endGrid that no capture took place, so it pops the entry and leaves the surface
        // and clip state alone.
        _savedClipLevels.push_back(-1);
        return;
    }
    Surface capture = outer;
    capture.framebuffer = target->getFramebuffer();
    _surfaces.push_back(capture);
    _savedClipLevels.push_back(_clipLevel);
    // The outer clip does not apply inside the capture; endGrid restores its level, so it cuts the
    // picture when that is drawn back.
    _clipLevel = 0;
    bindSurface(capture);
    clearSurface(Color4F(0, 0, 0, 0));
    applyClipTest();
}

void GLQueueDrawer::endGrid(const RenderQueue::GridEntry* entry) {
    if (_surfaces.size() < 2) {
        return;
    }
    int saved = _savedClipLevels.back();
    _savedClipLevels.pop_back();
    _surfaces.pop_back();
    if (saved < 0) {
        return;
    }
    // After the pop the stack has the size it had in beginGrid, so this finds the same target.
    Texture2D* picture = _gridTargets[_surfaces.size() - 1]->getTexture();
    // The outer framebuffer must be bound before the picture is drawn, since sampling a texture
    // attached to the bound framebuffer is undefined.
    bindSurface(_surfaces.back());
    _clipLevel = saved;
    applyClipTest();
    if (entry) {
        drawGridMesh(entry->mesh, entry->transform, picture);
        return;
    }
    const Surface& s = _surfaces.back();
    // A single cell covering the whole surface draws the picture back undistorted.
    drawGridMesh(GridMesh::makeRegular(Rect(0, 0, s.pointsWide, s.pointsHigh), 1, 1), AffineTransform::IDENTITY,
                 picture);
}

void GLQueueDrawer::drawGridMesh(const GridMesh& mesh, const AffineTransform& transform, Texture2D* picture) {
    if (mesh.vertices.empty() || mesh.indices.empty() || !_resources->bind(picture)) {
        return;
    }
    const Surface& surface = _surfaces.back();
    _scratch.clear();
    for (const GridVertex& v : mesh.vertices) {
        // The texture coordinate comes from where the vertex was before the effect moved it: with
        // an identity transform, an original x of 200 on an 800 point surface samples u = 0.25,
        // wherever v.x now is.
        Vec2 world = transform.apply(v.original);
        _scratch.insert(_scratch.end(), {v.x, v.y, v.z, world.x / surface.pointsWide, world.y / surface.pointsHigh});
    }
    _scratchIndices.clear();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint16_t* t = &mesh.indices[i];
        // A triangle naming a vertex beyond the mesh is left out, since GL would read past the
        // buffer. One or two indices left over at the end are ignored by the loop.
        if (t[0] < mesh.vertices.size() && t[1] < mesh.vertices.size() && t[2] < mesh.vertices.size()) {
            _scratchIndices.insert(_scratchIndices.end(), {t[0], t[1], t[2]});
        }
    }
    useProgram(ShaderKind::POSITION_TEXTURE, transform);
    setBlend(BlendFunc::ALPHA_PREMULTIPLIED);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth lets a folded mesh hide its own far side; clearing it first keeps earlier meshes from
    // hiding this one. The test is switched off again after the draw because other drawing relies
    // on order alone.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIndexBuffer);
    _queueBuffersBound = false;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)), _scratch.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratchIndices.size() * sizeof(uint16_t)),
                 _scratchIndices.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(ShaderProgram::POSITION, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glVertexAttribPointer(ShaderProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_scratchIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_DEPTH_TEST);
    ++_stats->drawCalls;
    _stats->vertices += static_cast<uint32_t>(mesh.vertices.size());
}

}  // namespace engine
