// A small 5 × 7 pixel font for the host's own panels (the game itself draws no text).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace host {

// Seven rows of five bits (bit 4 is the left column); unknown characters are blank.
const std::array<uint8_t, 7>& glyphRows(char c);
// Width in font pixels of a text, one pixel of space between letters.
int textWidthInPixels(const std::string& text);

}  // namespace host
