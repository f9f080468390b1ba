// What the browser host tells the page (Module.tula on the JavaScript side), for the page's own
// notices and for the browser tests: frames drawn, houses, frame times, the trace, the end.
#pragma once

#include <string>

namespace host {

void reportFrameDrawn(int house);
void reportFrameTime(double milliseconds);
void reportTraceLine(const std::string& line);
void reportEnded(const std::string& message);

}  // namespace host
