// Key codes delivered to keyboard listeners.
#pragma once

namespace engine {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    // The phone's back key and the desktop's escape share one code.
    KEY_BACK = 6,
    KEY_ESCAPE = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 35,
    KEY_MENU = 15,
    KEY_OTHER = 100,
};

}  // namespace engine
