// Draws a recorded command list with GL ES 2: batches, custom commands, stencil clips and grids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/GLResources.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class RenderTarget;

// Where a queue is drawn: a framebuffer, its size in pixels and the size in points it shows.
struct Surface {
    uint32_t framebuffer = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    float pointsWide = 0;
    float pointsHigh = 0;
};

class GLQueueDrawer {
public:
    // The context must be current for the drawer's whole life.
    GLQueueDrawer() = default;
    ~GLQueueDrawer();
    GLQueueDrawer(const GLQueueDrawer&) = delete;
    GLQueueDrawer& operator=(const GLQueueDrawer&) = delete;

    bool init(std::string* error);
    // Draws queue into surface, clearing colour, depth and stencil first when clear is given.
    void draw(const RenderQueue& queue, const Surface& surface, const Color4F* clear, RenderStats& stats);
    GLResources& resources() { return *_resources; }

    // Used by custom commands while the queue is drawn.
    void drawTextured(Texture2D* texture, const BlendFunc& blend, bool strip, const AffineTransform& transform,
                      const Vec2* positions, const Vec2* texCoords, uint32_t count);

private:
    void bindSurface(const Surface& surface);
    void clearSurface(const Color4F& colour);
    void resetState();
    const ShaderProgram& useProgram(ShaderKind kind, const AffineTransform& transform);
    void setBlend(const BlendFunc& blend);
    void drawBatch(const RenderCommand& command);
    void bindQueueBuffers();
    void runCustom(const RenderQueue::CustomEntry& entry);
    void beginClip(bool inverted);
    void beginClipContent();
    void endClip();
    void applyClipTest();
    void beginGrid();
    void endGrid(const RenderQueue::GridEntry* entry);
    void drawGridMesh(const GridMesh& mesh, const AffineTransform& transform, Texture2D* picture);
    RenderTarget* gridTarget(size_t depth, const Surface& surface);

    ShaderProgram _programs[SHADER_KIND_COUNT];
    std::unique_ptr<GLResources> _resources;
    uint32_t _queueVertexBuffer = 0;
    uint32_t _queueIndexBuffer = 0;
    uint32_t _streamVertexBuffer = 0;
    uint32_t _streamIndexBuffer = 0;

    // State of the drawing in progress.
    const RenderQueue* _queue = nullptr;
    RenderStats* _stats = nullptr;
    std::vector<Surface> _surfaces;
    std::vector<int> _savedClipLevels;
    std::vector<std::unique_ptr<RenderTarget>> _gridTargets;
    int _clipLevel = 0;
    // Clips nested deeper than the stencil has bits are drawn unclipped.
    int _clipOverflow = 0;
    int _currentProgram = -1;
    bool _queueBuffersBound = false;
    BlendFunc _blend{0, 0};
    std::vector<float> _scratch;
    std::vector<uint16_t> _scratchIndices;
};

}  // namespace engine
