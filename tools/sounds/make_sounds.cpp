// Makes the stand-in pack's sounds from the sound manifest:
//   tula_make_sounds [--espeak PROGRAM] OUTPUT_FOLDER HAND_MADE_FOLDER MANIFEST
// Speech lines are spoken by espeak-ng (PROGRAM, "espeak-ng" on PATH by default). A name that is
// also a hand-made sound is refused: both would be written to the same file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/sounds/Mp3Writer.h"
#include "tools/sounds/SoundManifest.h"
#include "tools/sounds/Speaker.h"
#include "tools/sounds/Synthesiser.h"

namespace {
// Tunes are encoded at the higher rate; every other kind, speech included, gets the lower one.
constexpr int kTuneKilobits = 96;
constexpr int kEffectKilobits = 64;

// Opened as binary so that the manifest's text arrives with its line endings unchanged on every
// platform.
bool readManifest(const char* path, sounds::SoundManifest& manifest) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tula_make_sounds: cannot read %s\n", path);
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!manifest.read(text, path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

// Goes on after a clash, so one run reports them all. With the error code, exists returns false
// instead of throwing when it fails, so a missing folder clashes with nothing.
bool clashesWithHandMade(const sounds::SoundManifest& manifest, const std::string& handMade) {
    bool clash = false;
    for (const sounds::SoundEntry& entry : manifest.sounds()) {
        std::error_code ignored;
        if (std::filesystem::exists(handMade + "/" + entry.name, ignored)) {
            std::fprintf(stderr, "tula_make_sounds: %s is in the manifest and also hand-made in %s\n",
                         entry.name.c_str(), handMade.c_str());
            clash = true;
        }
    }
    return clash;
}

// Only speech can fail here, since it depends on running another program; error is left alone for
// the other kinds.
bool makeWave(const sounds::SoundEntry& entry, const std::string& speaker, sounds::Wave& wave, std::string& error) {
    if (entry.kind == sounds::SoundKind::SPEECH)
        return sounds::speak(speaker, entry.words, wave, error);
    wave = sounds::synthesise(entry);
    return true;
}

// The steps are chained so that the first failure skips the rest and its reason is the one
// printed. Writing comes last, so a sound that cannot be spoken or encoded never reaches the
// output folder.
bool makeSound(const sounds::SoundEntry& entry, const std::string& speaker, const std::string& folder) {
    // Wave has no default constructor; this one is only a place for makeWave's result.
    sounds::Wave wave(0);
    int kilobits = entry.kind == sounds::SoundKind::TUNE ? kTuneKilobits : kEffectKilobits;
    std::vector<uint8_t> mp3;
    std::string error;
    if (!makeWave(entry, speaker, wave, error) || !sounds::encodeMp3(wave, kilobits, mp3, error) ||
        !sounds::writeFileBytes(folder + "/" + entry.name, mp3, error)) {
        std::fprintf(stderr, "tula_make_sounds: %s: %s\n", entry.name.c_str(), error.c_str());
        return false;
    }
    return true;
}
}  // namespace

// Returns 2 for wrong arguments, 1 when the manifest or a sound fails, and 0 when every sound is
// written.
int main(int argc, char** argv) {
    std::string speaker = "espeak-ng";
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--espeak") {
        speaker = argv[2];
        first = 3;
    }
    // Three arguments must remain after the option: 4 - 1 without it, 6 - 3 with it.
    if (argc - first != 3) {
        std::fprintf(stderr, "usage: tula_make_sounds [--espeak PROGRAM] OUTPUT_FOLDER HAND_MADE_FOLDER MANIFEST\n");
        return 2;
    }
    std::string folder = argv[first];
    sounds::SoundManifest manifest;
    // Both checks come before the output folder is made, so a refused manifest leaves nothing
    // behind.
    if (!readManifest(argv[first + 2], manifest) || clashesWithHandMade(manifest, argv[first + 1]))
        return 1;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // Stops at the first sound that fails; the files already written stay in the folder.
    for (const sounds::SoundEntry& entry : manifest.sounds()) {
        if (!makeSound(entry, speaker, folder))
            return 1;
    }
    return 0;
}
