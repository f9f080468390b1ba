// How the desktop's mouse and keys become the game's finger and back key.
#pragma once

#include "host/WindowPoint.h"

namespace host {

enum class DesktopKey { NONE, BACK, FULLSCREEN, SNAPSHOT };
// Escape and Backspace are the back key; F11 toggles full screen; F12 takes a snapshot; other keys
// mean nothing.
DesktopKey desktopKeyFor(int sdlKeycode);

}  // namespace host
