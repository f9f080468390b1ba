// Figures of one drawing: draw calls, vertices, textures, uploads and the time it took.
#pragma once

#include <cstdint>

namespace engine {

struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t vertices = 0;
    // Triangles dropped because their indices pointed past their vertices.
    uint32_t droppedTriangles = 0;
    // Distinct textures the drawing's batches use.
    uint32_t textures = 0;
    // Texture uploads (made, or that a GL renderer would make). In a frame's figures: every upload
    // since the frame before, render targets and overlays included.
    uint32_t uploads = 0;
    // Wall-clock seconds spent building and drawing (not game time).
    double seconds = 0;
    // Of those, the seconds spent executing the command list (the GL work); the rest built it.
    double executeSeconds = 0;
};

// Wall-clock seconds every renderer of the process has spent executing command lists and reading
// pixels back, since start. A frame's CPU time leaves them out.
double executedDrawingSeconds();
void addExecutedDrawingSeconds(double seconds);

}  // namespace engine
