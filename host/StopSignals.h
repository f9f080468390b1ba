// SIGINT, SIGTERM and SIGHUP ask a headless run to stop, so it ends cleanly and removes what it made.
#pragma once

#include <signal.h>

namespace host {

// Catches the three signals while it lives; the previous handlers come back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    static int received();
    // "SIGTERM" for a signal number, for messages.
    static const char* nameOf(int signal);

private:
    struct sigaction _previous[3];
};

}  // namespace host
