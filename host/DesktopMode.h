// The desktop host: an SDL2 window drawn by the renderer, the mouse as the finger.
#pragma once

#include "host/HostOptions.h"

namespace host {

// Returns the exit code; falls back to headless when no window can be opened.
int runDesktop(const HostOptions& options);

}  // namespace host
