/*
 * Copies each placed picture into a page image together with a border of its repeated edge pixels.
 */
#include "tools/atlas/PageImage.h"

#include <algorithm>

namespace pages {

namespace {

void drawExtruded(const Placement& place, const engine::Image& picture, int padding, engine::Image& out) {
    for (int y = -padding; y < place.height + padding; ++y) {
        // Clamping fills sides and corners alike: with width 10 and padding 2, x runs from -2 to
        // 11 and the two columns past each side read columns 0 and 9. The padding must not exceed
        // the packer's, or borders would overlap.
        int fromY = std::clamp(y, 0, place.height - 1);
        for (int x = -padding; x < place.width + padding; ++x) {
            int fromX = std::clamp(x, 0, place.width - 1);
            out.setPixel(place.x + x, place.y + y, picture.getPixel(fromX, fromY));
        }
    }
}

}  // namespace

void drawPage(const Page& page, const std::map<std::string, const engine::Image*>& pictures, int padding,
              engine::Image& out) {
    out.init(page.width, page.height);
    for (const Placement& place : page.placements) {
        auto it = pictures.find(place.name);
        if (it != pictures.end()) {
            drawExtruded(place, *it->second, padding, out);
        }
    }
}

}  // namespace pages
