// Frame figures for --stats: the cost of every frame the director runs, and the one line said at
// exit. A frame the game marked as loading (a house built under the curtain) is reported apart.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FrameCost.h"

namespace engine {
class Director;
}

namespace host {

// The run's figures as the stats line says them.
struct RunFigures {
    unsigned long long frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double peakResidentMegabytes = 0;
};

class FrameStats {
public:
    FrameStats() : _begin(std::chrono::steady_clock::now()) {}
    // Gathers every frame the director runs from now on, until its reset.
    void gatherFrom(engine::Director& director);
    void addFrame(const engine::FrameCost& frame);
    // "stats: frames=F game=G wall=W cpu_ms median=A p99=B worst=C at=T draws median=D max=E
    // textures max=X uploads=U rss_mb=R build_ms max=M", on one line.
    std::string line(const RunFigures& run) const;
    // The line for the run so far: wall time since this object began, peak resident memory now.
    std::string line(unsigned long long frames, double gameSeconds) const;

private:
    std::chrono::steady_clock::time_point _begin;
    // CPU milliseconds of the frames that built no house.
    std::vector<double> _playMs;
    double _worstMs = 0;
    double _worstAt = 0;
    double _buildMsMax = 0;
    std::vector<uint32_t> _draws;
    uint32_t _texturesMax = 0;
    unsigned long long _uploads = 0;
};

// The value at rank ceil(fraction x n) of the sorted values (nearest rank); 0 when there are none.
double nearestRank(std::vector<double> values, double fraction);
// Peak resident memory of this process in MiB.
double peakResidentMegabytes();

}  // namespace host
