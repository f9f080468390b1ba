// Writes straight-alpha RGBA8 as a PNG quickly, for photos that must be on disk a moment after the
// tap: zlib's quick matching (level 3) on rows left unfiltered, where the simplified writer tries
// every filter on every row at the default level. About five times faster on a drawn scene; its
// files are 5-60 % larger (the more flat colour, the more).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// rgba holds width x height pixels, rows from the top. False on a libpng error, said in error.
bool writeQuickPng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out, std::string& error);

}  // namespace engine
