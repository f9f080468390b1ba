/*
 * Maps SDL keycodes to host key actions with a plain switch; unlisted keys give NONE, on which the
 * desktop host does nothing.
 */
#include "host/DesktopInput.h"

#include <SDL.h>

namespace host {

DesktopKey desktopKeyFor(int sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return DesktopKey::BACK;
        case SDLK_F11:
            return DesktopKey::FULLSCREEN;
        case SDLK_F12:
            return DesktopKey::SNAPSHOT;
        default:
            return DesktopKey::NONE;
    }
}

}  // namespace host
