// The `tulagala` program: a desktop window when there is a display, else headless.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/DataDir.h"
#include "host/DesktopHost.h"
#include "host/HeadlessMode.h"
#include "host/HostOptions.h"
#include "host/SessionSetup.h"
#include "host/Version.h"

namespace {

// A variable that is set but empty counts as no display, the same as one that is missing.
bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

// Help and version return 0, bad options return 2, and a failed reset or a data folder in use
// returns 1. Otherwise the exit code is whatever the chosen mode returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    host::OptionsResult parsed = host::parseOptions(args);
    if (!parsed.error.empty()) {
        // A wrong house gets the list of houses in place of the full usage text.
        std::string more = parsed.wrongHouse ? host::houseListText() : host::usageText();
        std::fprintf(stderr, "tulagala: %s\n%s", parsed.error.c_str(), more.c_str());
        return 2;
    }
    const host::HostOptions& options = parsed.options;
    if (options.help) {
        std::fputs(host::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tulagala %s\n", host::versionText());
        return 0;
    }
    if (!host::startOverIfAsked(options)) {
        return 1;
    }
    host::reportUnwritableDataDir(options);
    // One copy of the game per data folder (a scenario's own temporary folder needs no lock).
    std::optional<host::DataDirLock> lock;
    // True for a run without a script, and for a script that names its data folder. The lock is
    // declared outside this block so that it is held until main returns, through the whole run
    // below.
    if (options.script.empty() || !options.dataDir.empty()) {
        const std::string dataDir = options.dataDir.empty() ? host::defaultDataDir() : options.dataDir;
        lock.emplace(dataDir);
        if (lock->heldElsewhere()) {
            std::fprintf(stderr, "tulagala: another copy of the game is using the data folder \"%s\"; close it first\n",
                         dataDir.c_str());
            return 1;
        }
    }
    // Having no display leads to headless mode even when it was not asked for.
    if (options.headless || !hasDisplay()) {
        return host::runHeadless(options);
    }
    return host::runDesktop(options);
}
