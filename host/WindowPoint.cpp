#include "host/WindowPoint.h"

namespace host {

engine::Vec2 windowToEngine(int x, int y, const engine::Size& window, const engine::Size& game) {
    float sx = window.width > 0 ? game.width / window.width : 1.0f;
    float sy = window.height > 0 ? game.height / window.height : 1.0f;
    // Pixel centres, so the top row of the window is just below the game's top edge.
    float fx = (static_cast<float>(x) + 0.5f) * sx;
    float fy = game.height - (static_cast<float>(y) + 0.5f) * sy;
    return engine::Vec2(fx, fy);
}

}  // namespace host
