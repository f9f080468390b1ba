// Where a point of a window lands in the game: shared by the desktop and the browser hosts.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace host {

// A point of the window (pixels from the top-left, as the window system gives them) in the
// engine's coordinates (origin bottom-left, y up), scaled when the window and the game differ in
// size.
engine::Vec2 windowToEngine(int x, int y, const engine::Size& window, const engine::Size& game);

}  // namespace host
