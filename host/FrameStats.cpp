/*
 * Gathers the cost of frames and turns it into one line of figures. A loading frame's time goes to
 * the build maximum and stays out of the play times, while draw calls, textures and uploads count
 * for both kinds. The medians and the p99 are worked out when the line is made, from copies, so
 * the stored lists keep their order.
 */
#include "host/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/Director.h"

namespace host {

double nearestRank(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    // For 10 values, 0.5 gives rank 5 and 0.99 gives ceil(9.9) = 10, the largest. The clamp lifts
    // rank 0, from a fraction of 0, to 1.
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double peakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void FrameStats::gatherFrom(engine::Director& director) {
    // The hook captures this, so the object must stay alive while the director can call it.
    director.setFrameEndHook([this](const engine::FrameCost& frame) { addFrame(frame); });
}

void FrameStats::addFrame(const engine::FrameCost& frame) {
    double ms = frame.cpuSeconds * 1000.0;
    if (frame.loading) {
        _buildMsMax = std::max(_buildMsMax, ms);
    } else {
        _playMs.push_back(ms);
        // The first play frame is taken even at 0 ms, so _worstAt belongs to a real frame; a tie
        // keeps the earlier one.
        if (_playMs.size() == 1 || ms > _worstMs) {
            _worstMs = ms;
            _worstAt = frame.gameTime;
        }
    }
    _draws.push_back(frame.drawing.drawCalls);
    _texturesMax = std::max(_texturesMax, frame.drawing.textures);
    _uploads += frame.drawing.uploads;
}

std::string FrameStats::line(const RunFigures& run) const {
    std::vector<double> draws(_draws.begin(), _draws.end());
    double drawsMax = draws.empty() ? 0 : *std::max_element(draws.begin(), draws.end());
    char text[512];
    std::snprintf(text, sizeof text,
                  "stats: frames=%llu game=%.3f wall=%.3f cpu_ms median=%.3f p99=%.3f worst=%.3f at=%.3f draws "
                  "median=%.0f max=%.0f textures max=%u uploads=%llu rss_mb=%.1f build_ms max=%.3f",
                  run.frames, run.gameSeconds, run.wallSeconds, nearestRank(_playMs, 0.5), nearestRank(_playMs, 0.99),
                  _worstMs, _worstAt, nearestRank(draws, 0.5), drawsMax, _texturesMax, _uploads,
                  run.peakResidentMegabytes, _buildMsMax);
    return text;
}

std::string FrameStats::line(unsigned long long frames, double gameSeconds) const {
    RunFigures run;
    run.frames = frames;
    run.gameSeconds = gameSeconds;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _begin).count();
    run.peakResidentMegabytes = peakResidentMegabytes();
    return line(run);
}

}  // namespace host
