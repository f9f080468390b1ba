/*
 * Builds one page's text in a single pass, header first, then the placements in their given order.
 * Frames count as upright and untrimmed, so orig repeats size.
 */
#include "tools/atlas/AtlasText.h"

#include <sstream>

namespace pages {

std::string atlasPageText(const std::string& pageName, const Page& page) {
    std::ostringstream out;
    // The blank line marks the start of a page in this format.
    out << "\n"
        << pageName << "\nsize: " << page.width << "," << page.height
        << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Placement& place : page.placements) {
        out << place.name << "\n  rotate: false\n  xy: " << place.x << ", " << place.y << "\n  size: " << place.width
            << ", " << place.height << "\n  orig: " << place.width << ", " << place.height
            << "\n  offset: 0, 0\n  index: -1\n";
    }
    return out.str();
}

}  // namespace pages
