#include "host/web/PageReport.h"

#include <emscripten.h>

namespace host {

namespace {

// Module.tula: firstFrameMs, houseFrames {house: first frame time}, frameMs (the last frames'
// game times), trace (the last lines), ended. Kept short: the page lives for hours.
EM_JS(void, pageFrameDrawn, (int house), {
    var tula = Module.tula;
    var now = performance.now();
    if (tula.firstFrameMs < 0)
        tula.firstFrameMs = now;
    if (!(house in tula.houseFrames))
        tula.houseFrames[house] = now;
    tula.house = house;
    tula.framesDrawn++;
});

EM_JS(void, pageFrameTime, (double milliseconds), {
    var list = Module.tula.frameMs;
    list.push(milliseconds);
    if (list.length > 1200)
        list.splice(0, list.length - 1200);
});

EM_JS(void, pageTraceLine, (const char* line), {
    var list = Module.tula.trace;
    list.push(UTF8ToString(line));
    if (list.length > 4000)
        list.splice(0, list.length - 4000);
});

EM_JS(void, pageEnded, (const char* message), {
    Module.tula.ended = UTF8ToString(message);
    if (Module.onGameEnded)
        Module.onGameEnded(Module.tula.ended);
});

}  // namespace

void reportFrameDrawn(int house) { pageFrameDrawn(house); }

void reportFrameTime(double milliseconds) { pageFrameTime(milliseconds); }

void reportTraceLine(const std::string& line) { pageTraceLine(line.c_str()); }

void reportEnded(const std::string& message) { pageEnded(message.c_str()); }

}  // namespace host
