// The `tulagala` program in a browser: the page passes the options. With --headless --script FILE
// (FILE put in the module's file system by the page) it runs the scenario and prints the trace as
// the desktop program does; otherwise the game plays on the page's canvas.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/HeadlessMode.h"
#include "host/HostOptions.h"
#include "host/web/WebHost.h"
#include "host/web/WebInput.h"

namespace host {

namespace {

EM_JS(void, tellScriptDone, (int code), {
    if (Module.onScriptDone)
        Module.onScriptDone(code);
});

void browserFrame(void* data) {
    auto* host = static_cast<WebHost*>(data);
    if (!host->step(emscripten_get_now())) {
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int runInBrowser(const HostOptions& options) {
    // Lives as long as the page: the browser's frames call it after main has returned.
    auto* host = new WebHost(options);
    listenToPage(*host);
    emscripten_set_main_loop_arg(browserFrame, host, 0, EM_FALSE);
    return 0;
}

}  // namespace host

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    host::OptionsResult parsed = host::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tulagala: %s\n", parsed.error.c_str());
        host::tellScriptDone(2);
        return 2;
    }
    if (!parsed.options.script.empty()) {
        int code = host::runHeadless(parsed.options);
        std::fflush(stdout);
        std::fflush(stderr);
        host::tellScriptDone(code);
        return code;
    }
    return host::runInBrowser(parsed.options);
}
