/*
 * Adds up the drawing figures frame by frame and turns them into one line of text. Wall time
 * counts from the object's construction, so set-up done after that is included.
 */
#include "host/FrameStats.h"

#include <cstdio>

namespace host {

void FrameStats::addDrawnFrame(const engine::RenderStats& frame) {
    ++_drawnFrames;
    _drawCalls += frame.drawCalls;
    _vertices += frame.vertices;
    _drawSeconds += frame.seconds;
}

std::string FrameStats::summary(unsigned long long frames, double gameSeconds) const {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - _begin).count();
    // With no frames the average is 0 instead of a division by zero; 300 frames in 1.5 s give 5
    // ms.
    double perFrame = frames ? wall * 1000.0 / static_cast<double>(frames) : 0.0;
    char text[320];
    int used = std::snprintf(text, sizeof text,
                             "stats: %llu frames, %.3f s of game time, %.3f s of wall time, %.3f ms per frame", frames,
                             gameSeconds, wall, perFrame);
    // snprintf returns the length the full text needs, so a value of 320 or more means the first
    // part was cut and nothing can follow it. Otherwise the second part starts on the first one's
    // terminator.
    if (_drawnFrames > 0 && used > 0 && static_cast<size_t>(used) < sizeof text) {
        double n = static_cast<double>(_drawnFrames);
        std::snprintf(text + used, sizeof text - static_cast<size_t>(used),
                      "; %llu drawn: %.1f draw calls, %.0f vertices, %.3f ms drawing per frame", _drawnFrames,
                      static_cast<double>(_drawCalls) / n, static_cast<double>(_vertices) / n,
                      _drawSeconds * 1000.0 / n);
    }
    return text;
}

}  // namespace host
