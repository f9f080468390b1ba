// A small pack whose pictures are packed on two atlas pages, as the pack builder writes them:
// "pages.atlas" and the pages in images/pages/, each picture with a 2 px extruded border, plus
// the same pictures as loose files ("loose_a.png" is "a.png" whole) to compare with.
#pragma once

#include <string>

#include "engine/base/Color.h"

namespace rendertest {

// Page "pages/house.png": "a.png" 8 x 6 at (2, 2), "b.png" 6 x 6 at (14, 2), the white region at
// (24, 2). Page "pages/shell.png": "c.png" 8 x 8 at (2, 2). "figure.atlas" names the house page
// with the regions "arm" (a.png's place) and "leg" (b.png's).
struct PagedPack {
    static constexpr int A_X = 2, A_Y = 2, A_W = 8, A_H = 6;
    static constexpr int HOUSE_W = 32, HOUSE_H = 12;
    // The texel of picture id ('a', 'b', 'c') at (x, y) from its top-left corner.
    static engine::Color4B texel(char id, int x, int y);
    // Writes the pack into folder (its images/ and skeletons/ folders).
    static void write(const std::string& folder);
};

}  // namespace rendertest
