// The oldest form of tile layer data: one <tile gid="..."/> element per cell.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Fills gids with exactly cells values from the <tile> children of parent (a missing gid is 0),
// or returns false with the reason in error.
bool readTileElements(const pugi::xml_node& parent, size_t cells, std::vector<uint32_t>& gids, std::string& error);

}  // namespace engine
