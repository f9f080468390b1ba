#include "host/FrameStats.h"

#include <cstdio>

namespace host {

std::string FrameStats::summary(unsigned long long frames, double gameSeconds) const {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - _begin).count();
    double perFrame = frames ? wall * 1000.0 / static_cast<double>(frames) : 0.0;
    char text[160];
    std::snprintf(text, sizeof text,
                  "stats: %llu frames, %.3f s of game time, %.3f s of wall time, %.3f ms per frame", frames,
                  gameSeconds, wall, perFrame);
    return text;
}

}  // namespace host
