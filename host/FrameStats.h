// Frame figures for --stats: frames run, game time, the wall time they took and, when frames
// were drawn, the drawing figures per frame.
#pragma once

#include <chrono>
#include <string>

#include "engine/render/RenderStats.h"

namespace host {

class FrameStats {
public:
    FrameStats() : _begin(std::chrono::steady_clock::now()) {}
    // Adds the figures of one drawn frame.
    void addDrawnFrame(const engine::RenderStats& frame);
    // "stats: 600 frames, 10.000 s of game time, 0.420 s of wall time, 0.700 ms per frame", then
    // "; 600 drawn: 3.0 draw calls, 120 vertices, 0.210 ms drawing per frame" when frames were drawn.
    std::string summary(unsigned long long frames, double gameSeconds) const;

private:
    std::chrono::steady_clock::time_point _begin;
    unsigned long long _drawnFrames = 0;
    unsigned long long _drawCalls = 0;
    unsigned long long _vertices = 0;
    double _drawSeconds = 0;
};

}  // namespace host
