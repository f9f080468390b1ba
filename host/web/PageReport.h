// What the browser host tells the page (Module.tula on the JavaScript side), for the page's own
// notices and for the browser tests: frames drawn, houses, frame times, the trace, the end.
#pragma once

#include <string>

#include "host/web/FrameTimes.h"

namespace host {

void reportFrameDrawn(int house);
// One batch's means per frame, in the house shown.
void reportFrameTimes(int house, const FrameParts& means);
void reportTraceLine(const std::string& line);
void reportEnded(const std::string& message);

}  // namespace host
