// Speaks a speech line's words with espeak-ng in the pack's voice for young children: an English
// female voice, a little higher and slower than usual. The result is at the pack's rate, with the
// silence around the words trimmed to a short breath.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Wave.h"

namespace sounds {

// The espeak-ng arguments for the words (the words are one argument, after "--").
std::vector<std::string> speakerArguments(const std::string& program, const std::string& words);

// False with the reason when espeak-ng cannot be run, fails or says nothing.
bool speak(const std::string& program, const std::string& words, Wave& wave, std::string& error);

}  // namespace sounds
