/*
 * Records drawing as a flat command list over shared vertex and index arrays. Triangles are keyed
 * by texture, blend and alpha threshold, and grow the last command when it is a batch whose key
 * matches or can be made to match. Any other command in between ends that batch, which keeps the
 * drawing order and leaves each batch's vertices and indices in one unbroken run. Clips and grids
 * are recorded as opening and closing commands, tracked by a stack and a counter, and finish
 * closes what is still open.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

void RenderQueue::clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    _customs.clear();
    _grids.clear();
    _clips.clear();
    // The counters are reset with the lists; a grid still counted as open would let a stray
    // endGrid through in the next recording.
    _openGrids = 0;
    _batchCount = 0;
    _droppedTriangles = 0;
}

// Only the innermost clip counts, and only while it is marking. Elsewhere the value is 1, and
// larger thresholds are capped to 1 so that they give the same key as ordinary drawing.
float RenderQueue::currentAlphaThreshold() const {
    if (_clips.empty() || !_clips.back().marking) {
        return 1;
    }
    return std::min(_clips.back().alphaThreshold, 1.0f);
}

void RenderQueue::push(RenderCommand::Kind kind) {
    RenderCommand command;
    command.kind = kind;
    _commands.push_back(command);
}

// Expects vertexCount to be at most MAX_BATCH_VERTICES, as a new batch is not checked against it.
// The limit keeps indices, which count from the batch's first vertex, within 16 bits. The returned
// reference lasts only until the next command is added.
RenderCommand& RenderQueue::batchFor(const BatchKey& key, uint32_t vertexCount) {
    if (!_commands.empty()) {
        RenderCommand& last = _commands.back();
        if (last.kind == RenderCommand::Kind::BATCH && last.key == key &&
            last.vertexCount + vertexCount <= MAX_BATCH_VERTICES) {
            return last;
        }
    }
    RenderCommand batch;
    batch.kind = RenderCommand::Kind::BATCH;
    batch.key = key;
    batch.vertexStart = static_cast<uint32_t>(_vertices.size());
    batch.indexStart = static_cast<uint32_t>(_indices.size());
    _commands.push_back(batch);
    ++_batchCount;
    return _commands.back();
}

void RenderQueue::addTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                               const AffineTransform& transform) {
    if (!triangles.vertices || triangles.vertexCount == 0) {
        return;
    }
    Triangles clipped = triangles;
    clipped.vertexCount = std::min(triangles.vertexCount, MAX_BATCH_VERTICES);
    // Without indices every three vertices form a triangle, so a remainder is cut: 8 vertices
    // become 6, and 2 become none. With indices, a triangle that reaches past the cut is dropped
    // in appendIndices.
    if (!clipped.indices) {
        clipped.vertexCount -= clipped.vertexCount % 3;
        clipped.indexCount = 0;
    }
    if (clipped.vertexCount == 0) {
        return;
    }
    // A picture packed on a page is drawn from the page, so pictures of one page share a batch.
    Texture2D* drawn = texture ? texture->getDrawnTexture() : nullptr;
    BatchKey key{drawn, blend, currentAlphaThreshold()};
    Recolour recolour = Recolour::NONE;
    bool extendsOpenBatch =
        !_commands.empty() && _commands.back().kind == RenderCommand::Kind::BATCH && _commands.back().key == key;
    // An equal key needs no conversion. Below a threshold of 1 none is tried, because joining can
    // change the alpha that the threshold is compared with.
    if (!extendsOpenBatch && key.alphaThreshold >= 1) {
        recolour = joinOpenBatch(key);
    }
    // If the open batch is full, this starts a new one with the converted key; the new vertices
    // are converted below either way, so they match it.
    RenderCommand& batch = batchFor(key, clipped.vertexCount);
    // Taken before the count grows, as it shifts the new indices: with 4 vertices in the batch,
    // triangle 0, 1, 2 becomes 4, 5, 6.
    uint32_t base = batch.vertexCount;
    appendVertices(clipped, transform);
    if (texture && drawn != texture) {
        mapToPage(*texture, clipped.vertexCount);
    }
    // True only when joinOpenBatch lent an untextured drawing the open batch's page; its own
    // texture coordinates mean nothing there.
    if (!texture && key.texture) {
        paintWhite(*key.texture, _vertices.size() - clipped.vertexCount, _vertices.size());
    }
    applyRecolour(recolour, _vertices.size() - clipped.vertexCount, _vertices.size());
    appendIndices(clipped, base, batch);
    batch.vertexCount += clipped.vertexCount;
}

// Drawings that look the same in another key join the open batch instead of starting one: additive
// triangles of a premultiplied texture as premultiplied ones with no alpha (colour adds, the alpha
// below is kept), untextured ones (or an untextured batch just before) through the page's white
// texel, their colour premultiplied when they blend straight.
RenderQueue::Recolour RenderQueue::joinOpenBatch(BatchKey& key) {
    if (_commands.empty() || _commands.back().kind != RenderCommand::Kind::BATCH ||
        _commands.back().key.alphaThreshold != key.alphaThreshold) {
        return Recolour::NONE;
    }
    RenderCommand& open = _commands.back();
    if (!key.texture) {
        return joinWhite(open, key);
    }
    if (open.key.texture == key.texture && key.texture->hasPremultipliedAlpha()) {
        // Premultiplied blending gives source + below x (1 - alpha), so with alpha 0 it becomes
        // the plain sum that additive blending gives.
        if (key.blend == ADDITIVE_PREMULTIPLIED && open.key.blend == BlendFunc::ALPHA_PREMULTIPLIED) {
            key.blend = BlendFunc::ALPHA_PREMULTIPLIED;
            return Recolour::CLEAR_ALPHA;
        }
        // The reverse case: the open batch is the additive one, so its recorded vertices lose
        // their alpha and its key changes, while the new triangles stay as they are.
        if (key.blend == BlendFunc::ALPHA_PREMULTIPLIED && open.key.blend == ADDITIVE_PREMULTIPLIED) {
            open.key.blend = BlendFunc::ALPHA_PREMULTIPLIED;
            applyRecolour(Recolour::CLEAR_ALPHA, open.vertexStart, open.vertexStart + open.vertexCount);
        }
        return Recolour::NONE;
    }
    // If the open batch is converted, its key now equals this one and batchFor extends it; if its
    // blend does not allow that, the keys differ and a new batch starts.
    if (!open.key.texture && key.texture->hasWhiteTexel() && key.blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        adoptUntextured(open, key.texture);
    }
    return Recolour::NONE;
}

namespace {
// Only these two blends can be expressed as premultiplied blending by changing the vertex colours
// as PREMULTIPLY does, so an untextured drawing with another blend keeps its own batch.
bool blendsOver(const BlendFunc& blend) {
    return blend == BlendFunc::ALPHA_PREMULTIPLIED || blend == BlendFunc::ALPHA_NON_PREMULTIPLIED;
}
}  // namespace

// Changes only the new drawing's key and leaves its vertices to addTriangles, which has not
// appended them yet. The recolouring is chosen before key.blend is overwritten, as it depends on
// the old blend.
RenderQueue::Recolour RenderQueue::joinWhite(const RenderCommand& open, BatchKey& key) {
    if (!open.key.texture || !open.key.texture->hasWhiteTexel() || open.key.blend != BlendFunc::ALPHA_PREMULTIPLIED ||
        !blendsOver(key.blend)) {
        return Recolour::NONE;
    }
    Recolour recolour = key.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ? Recolour::PREMULTIPLY : Recolour::NONE;
    key.texture = open.key.texture;
    key.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    return recolour;
}

// The mirror of joinWhite: here the untextured vertices are already recorded, so they are
// repointed and recoloured at once, together with the batch's key.
void RenderQueue::adoptUntextured(RenderCommand& open, Texture2D* page) {
    if (!blendsOver(open.key.blend)) {
        return;
    }
    Recolour recolour = open.key.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ? Recolour::PREMULTIPLY : Recolour::NONE;
    open.key.texture = page;
    open.key.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    paintWhite(*page, open.vertexStart, open.vertexStart + open.vertexCount);
    applyRecolour(recolour, open.vertexStart, open.vertexStart + open.vertexCount);
}

// Every vertex gets the same point, so the whole triangle samples the white texel and shows just
// its vertex colours.
void RenderQueue::paintWhite(const Texture2D& page, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        _vertices[i].texCoord = Vec2(page.getWhiteU(), page.getWhiteV());
    }
}

// Run it once on a given range, as PREMULTIPLY multiplies again each time: red 200 at alpha 128
// becomes 100, then 50. Alpha itself is kept in that case.
void RenderQueue::applyRecolour(Recolour recolour, size_t begin, size_t end) {
    for (size_t i = begin; i < end && recolour != Recolour::NONE; ++i) {
        Color4B& c = _vertices[i].color;
        if (recolour == Recolour::CLEAR_ALPHA) {
            c.a = 0;
        } else {
            c.r = static_cast<uint8_t>((c.r * c.a + 127) / 255);
            c.g = static_cast<uint8_t>((c.g * c.a + 127) / 255);
            c.b = static_cast<uint8_t>((c.b * c.a + 127) / 255);
        }
    }
}

void RenderQueue::appendVertices(const Triangles& triangles, const AffineTransform& transform) {
    size_t start = _vertices.size();
    _vertices.resize(start + triangles.vertexCount);
    // Taken after the resize, which may move the array.
    Vertex* out = _vertices.data() + start;
    for (uint32_t i = 0; i < triangles.vertexCount; ++i) {
        out[i].position = transform.apply(triangles.vertices[i].position);
        out[i].color = triangles.vertices[i].color;
        out[i].texCoord = triangles.vertices[i].texCoord;
    }
}

// Works on the last count vertices, so it must follow appendVertices, and region must lie on a
// page. For a region 64 wide at x 128 on a page 512 wide, u 0.5 becomes 0.25 + 0.5 x 0.125 =
// 0.3125.
void RenderQueue::mapToPage(const Texture2D& region, uint32_t count) {
    const Texture2D& page = *region.getPage();
    float pageW = static_cast<float>(page.getPixelsWide()), pageH = static_cast<float>(page.getPixelsHigh());
    float scaleU = region.getPixelsWide() / pageW, scaleV = region.getPixelsHigh() / pageH;
    float offsetU = region.getPageX() / pageW, offsetV = region.getPageY() / pageH;
    Vertex* last = _vertices.data() + _vertices.size();
    for (Vertex* v = last - count; v != last; ++v) {
        v->texCoord = Vec2(offsetU + v->texCoord.x * scaleU, offsetV + v->texCoord.y * scaleV);
    }
}

void RenderQueue::appendIndices(const Triangles& triangles, uint32_t base, RenderCommand& batch) {
    if (!triangles.indices) {
        for (uint32_t i = 0; i < triangles.vertexCount; ++i) {
            _indices.push_back(static_cast<uint16_t>(base + i));
        }
        batch.indexCount += triangles.vertexCount;
        return;
    }
    // Leftover indices that make no full triangle are ignored: 8 indices give 6.
    uint32_t whole = triangles.indexCount - triangles.indexCount % 3;
    for (uint32_t i = 0; i < whole; i += 3) {
        const uint16_t* t = triangles.indices + i;
        // One index out of range drops the whole triangle and counts it; keeping it would draw
        // with another drawing's vertices or read past the batch.
        if (t[0] >= triangles.vertexCount || t[1] >= triangles.vertexCount || t[2] >= triangles.vertexCount) {
            ++_droppedTriangles;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            _indices.push_back(static_cast<uint16_t>(base + t[k]));
        }
        batch.indexCount += 3;
    }
}

void RenderQueue::addCustom(const CustomCommand& command, const AffineTransform& transform) {
    // An empty command is not recorded, so it does not split the open batch either.
    if (!command) {
        return;
    }
    RenderCommand custom;
    custom.kind = RenderCommand::Kind::CUSTOM;
    custom.payload = static_cast<uint32_t>(_customs.size());
    _customs.push_back({command, transform});
    _commands.push_back(custom);
}

void RenderQueue::beginClip(float alphaThreshold, bool inverted) {
    RenderCommand begin;
    begin.kind = RenderCommand::Kind::CLIP_BEGIN;
    begin.inverted = inverted;
    _commands.push_back(begin);
    // The threshold stays on the stack rather than in the command; it reaches the batches through
    // their keys while the clip is marking.
    _clips.push_back({alphaThreshold, true});
}

void RenderQueue::beginClipContent() {
    // A second call for the same clip, or one with no clip open, adds nothing, so each clip gets a
    // single CLIP_CONTENT.
    if (_clips.empty() || !_clips.back().marking) {
        return;
    }
    _clips.back().marking = false;
    push(RenderCommand::Kind::CLIP_CONTENT);
}

void RenderQueue::endClip() {
    if (_clips.empty()) {
        return;
    }
    // A clip ended while still marking gets its CLIP_CONTENT first, so the three clip commands
    // come in full and in order.
    if (_clips.back().marking) {
        beginClipContent();
    }
    _clips.pop_back();
    push(RenderCommand::Kind::CLIP_END);
}

void RenderQueue::beginGrid() {
    ++_openGrids;
    push(RenderCommand::Kind::GRID_BEGIN);
}

void RenderQueue::endGrid(const GridMesh& mesh, const AffineTransform& transform) {
    // An end without a matching begin is ignored, which also keeps the unclosed count from going
    // below zero.
    if (_openGrids == 0) {
        return;
    }
    --_openGrids;
    RenderCommand end;
    end.kind = RenderCommand::Kind::GRID_END;
    // The payload is the position the mesh and transform are about to take in _grids, so it must
    // be read before the push.
    end.payload = static_cast<uint32_t>(_grids.size());
    _grids.push_back({mesh, transform});
    _commands.push_back(end);
}

// Call it after the last drawing, so the list ends with its clips and grids closed. endClip
// removes one entry each time, which ends the first loop.
void RenderQueue::finish() {
    while (!_clips.empty()) {
        endClip();
    }
    while (_openGrids > 0) {
        --_openGrids;
        push(RenderCommand::Kind::GRID_END);
    }
}

}  // namespace engine
