/*
 * Routes failed usage checks to one process-wide handler, which setMisuseHandler() swaps and
 * checkUsage() calls.
 */
#include "engine/base/DebugCheck.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
void writeAndAbort(const char* message) {
    std::fprintf(stderr, "engine misuse: %s\n", message);
    std::fflush(stderr);
    std::abort();
}

// Initialised on first use, so a check made during another file's static initialisation still
// finds the default handler.
MisuseHandler& installedHandler() {
    static MisuseHandler handler = defaultMisuseHandler();
    return handler;
}
}  // namespace

bool debugChecksOn() {
#ifdef TULA_DEBUG_CHECKS
    return true;
#else
    return false;
#endif
}

MisuseHandler defaultMisuseHandler() { return debugChecksOn() ? writeAndAbort : nullptr; }

MisuseHandler setMisuseHandler(MisuseHandler handler) {
    MisuseHandler previous = installedHandler();
    installedHandler() = handler;
    return previous;
}

bool checkUsage(bool condition, const char* message) {
    if (condition)
        return true;
    // A handler may return; the caller then gets false and must refuse the call itself.
    if (MisuseHandler handler = installedHandler())
        handler(message);
    return false;
}

}  // namespace engine
