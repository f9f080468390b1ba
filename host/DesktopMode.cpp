/*
 * Prints a one-line notice to stderr and returns the headless host's exit code.
 */
#include "host/DesktopMode.h"

#include <cstdio>

#include "host/HeadlessMode.h"

namespace host {

int runDesktop(const HostOptions& options) {
    std::fprintf(stderr, "tulagala: this build has no window renderer yet; running headless\n");
    return runHeadless(options);
}

}  // namespace host
