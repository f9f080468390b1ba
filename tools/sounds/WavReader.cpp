/*
 * Walks the chunks of a WAV file held in memory, keeping what the format chunk says until the data
 * chunk is reached, then turns that chunk's samples into mono floats and stops. A format chunk
 * must therefore come before the data; other chunks are stepped over.
 */
#include "tools/sounds/WavReader.h"

#include <algorithm>
#include <cstdint>

namespace sounds {

namespace {
// Builds the value from the last byte down, so 44 AC (hex) gives 0xAC44 = 44100. The caller makes
// sure the count bytes are there.
uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    bool pcm = false;
};

bool readFormat(const std::string& bytes, size_t at, size_t size, Format& format) {
    if (size < 16)
        return false;
    format.pcm = littleEndian(bytes, at, 2) == 1;
    format.channels = static_cast<int>(littleEndian(bytes, at + 2, 2));
    format.sampleRate = static_cast<int>(littleEndian(bytes, at + 4, 4));
    format.bits = static_cast<int>(littleEndian(bytes, at + 14, 2));
    return true;
}

// Bytes that do not fill a whole frame at the end are dropped: 10 bytes of stereo give 2 frames.
void readSamples(const std::string& bytes, size_t at, size_t size, int channels, std::vector<float>& samples) {
    const size_t frameBytes = 2 * static_cast<size_t>(channels);
    samples.resize(size / frameBytes);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            // The cast restores the sign: 0xFFFF becomes -1, not 65535.
            auto value = static_cast<int16_t>(littleEndian(bytes, at + frame * frameBytes + 2 * c, 2));
            sum += static_cast<float>(value) / 32768.0f;
        }
        samples[frame] = sum / static_cast<float>(channels);
    }
}
}  // namespace

bool readWav(const std::string& bytes, PcmSound& sound, std::string& error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAV file";
        return false;
    }
    Format format;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = littleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        // Clamped to the bytes that are there, so neither reader runs past the end.
        const size_t present = std::min(size, bytes.size() - body);
        if (id == "fmt " && !readFormat(bytes, body, present, format)) {
            error = "WAV format chunk is too short";
            return false;
        }
        if (id == "data") {
            // With no format chunk read yet, pcm is still false and the data is refused here.
            if (!format.pcm || format.bits != 16 || format.channels < 1 || format.channels > 2 ||
                format.sampleRate < 8000) {
                error = "WAV is not 16-bit PCM mono or stereo";
                return false;
            }
            sound.sampleRate = format.sampleRate;
            readSamples(bytes, body, present, format.channels, sound.samples);
            return true;
        }
        // Chunks start on even offsets: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + present + (present & 1);
    }
    error = "WAV has no data";
    return false;
}

}  // namespace sounds
