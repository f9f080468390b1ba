/*
 * Points the standard error descriptor at /dev/null for the object's lifetime, then restores the
 * saved copy.
 */
#include "host/desktop/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace host {

QuietStandardError::QuietStandardError() {
    // Text buffered so far must go out before the switch, or it would be lost.
    std::fflush(stderr);
    int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // If no copy can be saved, the redirect is skipped, since it could not be undone.
    _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_saved >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (_saved < 0)
        return;
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
}

}  // namespace host
