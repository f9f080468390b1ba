#include "host/web/PageReport.h"

#include <emscripten.h>

namespace host {

namespace {

// Module.tula: firstFrameMs, houseFrames {house: first frame time}, frameMs (the last batches'
// means per frame: {house, update, draw, whole} in milliseconds), trace (the last lines), ended.
// Kept short: the page lives for hours.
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

EM_JS(void, pageFrameTimes, (int house, double update, double draw, double whole), {
    var list = Module.tula.frameMs;
    list.push({house : house, update : update, draw : draw, whole : whole});
    if (list.length > 600)
        list.splice(0, list.length - 600);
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

void reportFrameTimes(int house, const FrameParts& means) {
    pageFrameTimes(house, means.updateMs, means.drawMs, means.wholeMs);
}

void reportTraceLine(const std::string& line) { pageTraceLine(line.c_str()); }

void reportEnded(const std::string& message) { pageEnded(message.c_str()); }

}  // namespace host
