// The command list one drawing is recorded into: world-space vertices merged into batches, and the
// clipping, grid and custom commands between them, in draw order. Knows nothing of GL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Consecutive triangles with the same key are drawn by one call.
struct BatchKey {
    Texture2D* texture = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // Below 1 while marking a clipping stencil: fragments at or below it are discarded.
    float alphaThreshold = 1;

    bool operator==(const BatchKey& o) const {
        return texture == o.texture && blend == o.blend && alphaThreshold == o.alphaThreshold;
    }
    bool operator!=(const BatchKey& o) const { return !(*this == o); }
};

struct RenderCommand {
    enum class Kind : uint8_t { BATCH, CUSTOM, CLIP_BEGIN, CLIP_CONTENT, CLIP_END, GRID_BEGIN, GRID_END };
    static constexpr uint32_t NO_PAYLOAD = 0xffffffffu;

    Kind kind = Kind::BATCH;
    BatchKey key;
    // BATCH: a range of the queue's vertices; indices are relative to vertexStart.
    uint32_t vertexStart = 0;
    uint32_t vertexCount = 0;
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    // CUSTOM and GRID_END: the entry in the queue's custom or grid list (GRID_END may have none).
    uint32_t payload = NO_PAYLOAD;
    // CLIP_BEGIN.
    bool inverted = false;
};

class RenderQueue {
public:
    struct CustomEntry {
        CustomCommand command;
        AffineTransform transform;
    };
    struct GridEntry {
        GridMesh mesh;
        AffineTransform transform;
    };
    // One batch never holds more vertices than 16-bit indices reach.
    static constexpr uint32_t MAX_BATCH_VERTICES = 65536;

    void clear();
    void addTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                      const AffineTransform& transform);
    void addCustom(const CustomCommand& command, const AffineTransform& transform);
    void beginClip(float alphaThreshold, bool inverted);
    void beginClipContent();
    void endClip();
    void beginGrid();
    void endGrid(const GridMesh& mesh, const AffineTransform& transform);
    // Closes clips and grids left open, so the list is balanced before it is drawn.
    void finish();

    const std::vector<RenderCommand>& commands() const { return _commands; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<uint16_t>& indices() const { return _indices; }
    const CustomEntry& custom(uint32_t index) const { return _customs[index]; }
    const GridEntry& grid(uint32_t index) const { return _grids[index]; }
    uint32_t batchCount() const { return _batchCount; }
    uint32_t droppedTriangles() const { return _droppedTriangles; }
    bool empty() const { return _commands.empty(); }

private:
    struct OpenClip {
        float alphaThreshold;
        bool marking;
    };
    float currentAlphaThreshold() const;
    RenderCommand& batchFor(const BatchKey& key, uint32_t vertexCount);
    void appendVertices(const Triangles& triangles, const AffineTransform& transform);
    void appendIndices(const Triangles& triangles, uint32_t base, RenderCommand& batch);
    void push(RenderCommand::Kind kind);

    std::vector<RenderCommand> _commands;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
    std::vector<CustomEntry> _customs;
    std::vector<GridEntry> _grids;
    std::vector<OpenClip> _clips;
    int _openGrids = 0;
    uint32_t _batchCount = 0;
    uint32_t _droppedTriangles = 0;
};

}  // namespace engine
