// Frame figures for --stats: frames run, game time and the wall time they took.
#pragma once

#include <chrono>
#include <string>

namespace host {

class FrameStats {
public:
    FrameStats() : _begin(std::chrono::steady_clock::now()) {}
    // "stats: 600 frames, 10.000 s of game time, 0.420 s of wall time, 0.700 ms per frame".
    std::string summary(unsigned long long frames, double gameSeconds) const;

private:
    std::chrono::steady_clock::time_point _begin;
};

}  // namespace host
