// Keeps the game at 60 frames a second of wall time whatever the browser's frame rate: says how many
// game frames are due at each browser frame. A long stall (a hidden tab, a slow start) is not
// caught up beyond a few frames.
#pragma once

namespace host {

class FrameClock {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    static constexpr int kMostFramesAtOnce = 4;

    // The game frames to run now, given the browser's clock in milliseconds.
    int framesDue(double nowMs);
    // Starts counting again (after the background).
    void restart() { _started = false; }

private:
    bool _started = false;
    double _originMs = 0;
    long long _framesRun = 0;
};

}  // namespace host
