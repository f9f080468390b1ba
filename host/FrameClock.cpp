#include "host/FrameClock.h"

#include <cmath>

namespace host {

int FrameClock::framesDue(double nowMs) {
    if (!_started) {
        _started = true;
        _originMs = nowMs;
        _framesRun = 1;
        return 1;
    }
    // Half a frame of slack, so a 60 Hz display's jitter runs one frame each time, not 0 or 2.
    auto target = static_cast<long long>(std::floor((nowMs - _originMs) / kFrameMs + 0.5)) + 1;
    long long due = target - _framesRun;
    if (due > kMostFramesAtOnce) {
        _originMs = nowMs - static_cast<double>(_framesRun + kMostFramesAtOnce - 1) * kFrameMs;
        due = kMostFramesAtOnce;
    }
    if (due < 0) {
        due = 0;
    }
    _framesRun += due;
    return static_cast<int>(due);
}

}  // namespace host
