// What the sound pack's tests share: the built files, SDL2_mixer without a sound card, and the
// generator run on a manifest of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace soundpack {

constexpr int kRate = 44100;
constexpr double kFrame = 1152.0 / kRate;  // one MP3 frame

// The file as the build wrote it into the pack.
std::string builtSound(const std::string& name);

// SDL2_mixer on SDL's dummy driver, which needs no sound card, at the pack's rate in mono.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The decoded samples of a file, as the mixer plays them as an effect; empty when it cannot.
std::vector<int16_t> decoded(const std::string& path);

// Runs tula_make_sounds on the manifest text (written to DIR/m.list) with DIR/out and DIR/hand;
// its exit code, and what it wrote on standard error. EXTRA goes before the folders.
int runTool(const testsupport::TempDir& dir, const std::string& manifest, std::string& errors,
            const std::string& extra = "");

// A manifest the generator must refuse, and the message it must give.
struct RefusedManifest {
    const char* manifest;
    const char* message;
};
// Each manifest is refused (exit 1) with its message, and nothing is written.
void expectRefused(const testsupport::TempDir& dir, const std::vector<RefusedManifest>& cases);

}  // namespace soundpack
