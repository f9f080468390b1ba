#include "host/FramePacer.h"

#include <thread>

namespace host {

namespace {
constexpr auto kFrameTime = std::chrono::microseconds(16667);
}

void FramePacer::wait() {
    _next += kFrameTime;
    auto now = std::chrono::steady_clock::now();
    if (_next < now - kFrameTime) {
        // More than a frame behind: the game slows down instead of rushing to catch up.
        _next = now;
    }
    std::this_thread::sleep_until(_next);
}

}  // namespace host
