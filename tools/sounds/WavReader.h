// Reads a 16-bit PCM WAV file's samples (mono, or stereo mixed down), as espeak-ng writes it. A
// data size larger than the bytes there (written to a pipe, the size is a placeholder) means "to
// the end".
#pragma once

#include <string>
#include <vector>

namespace sounds {

struct PcmSound {
    int sampleRate = 0;
    std::vector<float> samples;  // -1 to 1
};

// False with the reason when the bytes are not such a file.
bool readWav(const std::string& bytes, PcmSound& sound, std::string& error);

}  // namespace sounds
