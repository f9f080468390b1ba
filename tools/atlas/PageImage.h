// Draws a page: each picture at its place, its edge pixels repeated into the border around it, so
// bilinear filtering at a region's edge samples the region's own colour and never a neighbour's.
#pragma once

#include <map>
#include <string>

#include "engine/render/Image.h"
#include "tools/atlas/PagePacker.h"

namespace pages {

// pictures: by name, straight alpha, the size of their placement.
void drawPage(const Page& page, const std::map<std::string, const engine::Image*>& pictures, int padding,
              engine::Image& out);

}  // namespace pages
