// The mouse and keys of the desktop as the game's finger and back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include "host/DesktopInput.h"

namespace {

using host::DesktopKey;

TEST(DesktopInput, WindowPixelsBecomeGamePointsFromTheBottomLeft) {
    struct Case {
        int x, y;
        engine::Size window, game;
        float gx, gy;
    };
    // A pixel counts at its centre, scaled to the game's size and then flipped, since y runs down
    // in the window and up in the game. For pixel 255,191 of the half-size window the scale is 2:
    // x is 255.5 * 2 = 511 and y is 768 - 191.5 * 2 = 385.
    const Case cases[] = {
        {0, 0, {1024, 768}, {1024, 768}, 0.5f, 767.5f},
        {1023, 767, {1024, 768}, {1024, 768}, 1023.5f, 0.5f},
        {511, 383, {1024, 768}, {1024, 768}, 511.5f, 384.5f},
        // A window shown at half the game's size.
        {0, 0, {512, 384}, {1024, 768}, 1.0f, 767.0f},
        {255, 191, {512, 384}, {1024, 768}, 511.0f, 385.0f},
    };
    for (const Case& c : cases) {
        engine::Vec2 p = host::windowToEngine(c.x, c.y, c.window, c.game);
        EXPECT_FLOAT_EQ(p.x, c.gx) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.gy) << c.x << "," << c.y;
    }
}

TEST(DesktopInput, EscapeAndBackspaceAreBackF11IsFullScreenF12IsASnapshot) {
    EXPECT_EQ(host::desktopKeyFor(SDLK_ESCAPE), DesktopKey::BACK);
    EXPECT_EQ(host::desktopKeyFor(SDLK_BACKSPACE), DesktopKey::BACK);
    EXPECT_EQ(host::desktopKeyFor(SDLK_F11), DesktopKey::FULLSCREEN);
    EXPECT_EQ(host::desktopKeyFor(SDLK_F12), DesktopKey::SNAPSHOT);
    // Ordinary keys give NONE, so a typed letter or Return is neither back, full screen nor a
    // snapshot.
    EXPECT_EQ(host::desktopKeyFor(SDLK_a), DesktopKey::NONE);
    EXPECT_EQ(host::desktopKeyFor(SDLK_RETURN), DesktopKey::NONE);
}

}  // namespace
