// Keeps a loop at 60 frames a second of wall time; a late frame is not caught up.
#pragma once

#include <chrono>

namespace host {

class FramePacer {
public:
    FramePacer() : _next(std::chrono::steady_clock::now()) {}
    // Sleeps until the next frame is due.
    void wait();
    // Starts counting again from now (after a pause).
    void restart() { _next = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point _next;
};

}  // namespace host
