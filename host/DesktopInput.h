// How the desktop's mouse and keys become the game's finger and back key.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace host {

// A point of the window (pixels from the top-left, as SDL gives them) in the engine's
// coordinates (origin bottom-left, y up), scaled when the window and the game differ in size.
engine::Vec2 windowToEngine(int x, int y, const engine::Size& window, const engine::Size& game);

enum class DesktopKey { NONE, BACK, FULLSCREEN, SNAPSHOT };
// Escape and Backspace are the back key; F11 toggles full screen; F12 takes a snapshot; other keys
// mean nothing.
DesktopKey desktopKeyFor(int sdlKeycode);

}  // namespace host
