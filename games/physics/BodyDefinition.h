// Reads a sliceable kind's outline from its body-definition file "STEM.plist" (image pixels, y up).
#pragma once

#include <string>
#include <vector>

#include "games/physics/Vector2d.h"

// The vertex strings of polygon 0 of fixture 0 of the body named like the stem, as pixels.
// False with a reason when the file lacks them, a vertex is unreadable or there are not 3 to 8.
bool readBodyOutline(const std::string& stem, std::vector<Vector2d>& pixels, std::string& error);

// One vertex text "x,y"; false when either side holds no number.
bool readBodyVertex(const std::string& text, Vector2d& vertex);
