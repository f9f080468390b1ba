/*
 * Records the latest stop signal in one process-wide flag, which a run polls through received()
 * while a StopSignals object keeps the handlers installed.
 */
#include "host/StopSignals.h"

#include <csignal>

namespace host {

namespace {

constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t receivedSignal = 0;

void onStopSignal(int signal) { receivedSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in: a signal left from an earlier object is forgotten, while
    // one arriving during installation is kept.
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(kSignals[i], &action, &_previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) {
        sigaction(kSignals[i], &_previous[i], nullptr);
    }
}

int StopSignals::received() { return receivedSignal; }

const char* StopSignals::nameOf(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

}  // namespace host
