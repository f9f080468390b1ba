// Figures of one drawing: draw calls, vertices and the time it took.
#pragma once

#include <cstdint>

namespace engine {

struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t vertices = 0;
    // Triangles dropped because their indices pointed past their vertices.
    uint32_t droppedTriangles = 0;
    // Wall-clock seconds spent building and drawing (not game time).
    double seconds = 0;
};

}  // namespace engine
