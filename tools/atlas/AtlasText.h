// Writes a frame list in the libGDX/Spine ".atlas" text format the engine reads (engine/render/Atlas.h):
// a page line, its size and sampling, then each region with its place and size.
#pragma once

#include <string>

#include "tools/atlas/PagePacker.h"

namespace pages {

// One page's block; pageName is the picture file as the reader looks it up.
std::string atlasPageText(const std::string& pageName, const Page& page);

}  // namespace pages
