// The maze house. The popups that open over it share its touch gate.
#pragma once

class MapScene {
public:
    // False while a popup over the maze keeps the maze from taking touches.
    static bool canTouch;
};
