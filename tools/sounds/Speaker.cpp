#include "tools/sounds/Speaker.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/ProgramRun.h"
#include "tools/sounds/Resampler.h"
#include "tools/sounds/WavReader.h"

namespace sounds {

namespace {
// British English, female variant 4; pitch 65 of 99 (50 is espeak-ng's own); 130 words a minute
// (175 is its own); 40 ms more between words.
const char* const kVoice = "en-gb+f4";
const char* const kPitch = "65";
const char* const kWordsPerMinute = "130";
const char* const kWordGap = "4";

constexpr float kPeak = 0.8f;
constexpr float kQuietShare = 0.02f;  // below 2 % of the loudest sample counts as silence
constexpr double kLeadIn = 0.03;
constexpr double kTail = 0.08;

constexpr float kSilence = 0.001f;  // a wave no louder than this said nothing

// Keeps a short breath before the first sound and after the last; empties a silent wave.
void trimSilence(std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= kSilence) {
        samples.clear();
        return;
    }
    const float quiet = loudest * kQuietShare;
    auto loud = [quiet](float s) { return std::abs(s) > quiet; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const long lead = std::min<long>(first - samples.begin(), std::lround(kLeadIn * kSampleRate));
    const long tail = std::min<long>(samples.end() - last, std::lround(kTail * kSampleRate));
    samples = std::vector<float>(first - lead, last + tail);
}

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no message" : line;
}
}  // namespace

std::vector<std::string> speakerArguments(const std::string& program, const std::string& words) {
    return {program, "-v", kVoice, "-p", kPitch, "-s", kWordsPerMinute, "-g", kWordGap, "--stdout", "--", words};
}

bool speak(const std::string& program, const std::string& words, Wave& wave, std::string& error) {
    ProgramOutput output;
    if (!runProgram(speakerArguments(program, words), output, error)) {
        error += " (the speech needs espeak-ng: tools/setup.sh installs it)";
        return false;
    }
    if (output.exitStatus != 0) {
        error = program + " failed (exit " + std::to_string(output.exitStatus) + "): " + firstLine(output.err);
        return false;
    }
    PcmSound spoken;
    if (!readWav(output.out, spoken, error)) {
        error = program + " wrote no sound: " + error;
        return false;
    }
    wave = Wave(0);
    wave.samples = resample(spoken.samples, spoken.sampleRate, kSampleRate);
    trimSilence(wave.samples);
    if (wave.size() == 0) {
        error = program + " said nothing for \"" + words + "\"";
        return false;
    }
    normalise(wave, kPeak);
    fadeEdges(wave, 0.005, 0.02);
    return true;
}

}  // namespace sounds
