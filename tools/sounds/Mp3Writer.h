// Writes a synthesised mono wave as an MP3 file with LAME, with the tag that tells decoders the
// exact length (so a loop joins without a gap).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sounds/Wave.h"

namespace sounds {

// The whole file's bytes; false with the reason when LAME refuses.
bool encodeMp3(const Wave& wave, int kilobitsPerSecond, std::vector<uint8_t>& mp3, std::string& error);

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace sounds
