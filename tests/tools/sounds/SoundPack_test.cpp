// The built stand-in sounds: every manifest line is a decodable MP3 of its length, tunes loop
// without a click, each house's tune has its own key and tempo, and the generator refuses bad lines.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SoundPackSupport.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using soundpack::builtSound;
using soundpack::decoded;
using soundpack::expectRefused;
using soundpack::kFrame;
using soundpack::kRate;
using soundpack::Mixer;
using soundpack::RefusedManifest;
using soundpack::runTool;

namespace {
struct Listed {
    std::string name;
    std::string kind;
    double seconds = 0;
    std::string key;
};

// The synthesised sounds with their stated lengths; speech lines (NAME speech "WORDS") state none
// and are checked in SpeechPack_test.cpp.
std::vector<Listed> listedSounds() {
    std::vector<Listed> listed;
    std::ifstream in(TULA_SOURCE_ASSETS "/sounds.list");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Listed sound;
        if (words >> sound.name >> sound.kind >> sound.seconds && sound.name[0] != '#') {
            words >> sound.key;
            listed.push_back(sound);
        }
    }
    return listed;
}

}  // namespace

TEST_F(Mixer, EveryListedSoundIsAnMp3OfItsLength) {
    const std::vector<Listed> listed = listedSounds();
    ASSERT_GT(listed.size(), 40u);
    for (const Listed& sound : listed) {
        Mix_Music* music = Mix_LoadMUS(builtSound(sound.name).c_str());
        ASSERT_TRUE(music) << sound.name << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << sound.name;
        EXPECT_NEAR(Mix_MusicDuration(music), sound.seconds, kFrame) << sound.name;
        Mix_FreeMusic(music);
        // As an effect too: the exact number of samples, and not silence.
        std::vector<int16_t> samples = decoded(builtSound(sound.name));
        EXPECT_NEAR(static_cast<double>(samples.size()) / kRate, sound.seconds, kFrame) << sound.name;
        int loudest = 0;
        for (int16_t s : samples)
            loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_GT(loudest, 8000) << sound.name << " is nearly silent";
    }
}

// Playing a tune on repeat, the step from its last sample to its first is no bigger than the
// steps inside it: a note cut at the end, or a gap the decoder adds, would show as a jump.
TEST_F(Mixer, TunesLoopWithoutAClick) {
    int tunes = 0;
    for (const Listed& sound : listedSounds()) {
        if (sound.kind != "tune")
            continue;
        ++tunes;
        std::vector<int16_t> samples = decoded(builtSound(sound.name));
        ASSERT_GT(samples.size(), 2u) << sound.name;
        EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(sound.seconds * kRate))) << sound.name;
        int widestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            widestStep = std::max(widestStep, std::abs(samples[i] - samples[i - 1]));
        int seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, widestStep / 4) << sound.name << ": the loop jumps by " << seam;
        EXPECT_GT(std::abs(samples.front()) + std::abs(samples.back()), 0) << sound.name << " starts in silence";
    }
    EXPECT_GT(tunes, 10);
}

TEST(SoundManifest, EachTuneHasItsOwnKeyAndTempo) {
    std::set<std::string> keys;
    std::set<double> lengths;
    for (const Listed& sound : listedSounds()) {
        if (sound.kind != "tune")
            continue;
        EXPECT_TRUE(keys.insert(sound.key).second) << sound.name << " shares the key " << sound.key;
        EXPECT_TRUE(lengths.insert(sound.seconds).second) << sound.name << " shares its tempo";
    }
}

TEST(SoundGenerator, RefusesBadLinesWithTheFileAndLine) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    const std::vector<RefusedManifest> cases = {
        {"# fine\nok.mp3 click 0.1\nbad.mp3 click\n", "m.list:3: expected NAME KIND SECONDS [KEY]"},
        {"a.mp3 moo 0.1\n", "m.list:1: unknown kind \"moo\""},
        {"a.mp3 pop 0\n", "m.list:1: bad length \"0\""},
        {"a.mp3 pop 61\n", "m.list:1: bad length \"61\""},
        {"a.mp3 pop 0.2s\n", "m.list:1: bad length \"0.2s\""},
        {"a.mp3 tune 4 H4\n", "m.list:1: bad key \"H4\""},
        {"a.mp3 tune 4\n", "m.list:1: a tune needs its key"},
        {"a.mp3 pop 0.2 C4 loud\n", "m.list:1: unexpected \"loud\""},
        {"a.wav pop 0.2\n", "m.list:1: \"a.wav\" is not a plain .mp3 file name"},
        {"../a.mp3 pop 0.2\n", "m.list:1: \"../a.mp3\" is not a plain .mp3 file name"},
        {"a.mp3 pop 0.2\na.mp3 click 0.1\n", "m.list:2: \"a.mp3\" is listed twice"},
    };
    expectRefused(dir, cases);
}

TEST(SoundGenerator, RefusesANameThatIsAlsoHandMade) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    testsupport::writeFile(dir.file("hand/win.mp3"), "recorded by a person");
    std::string errors;
    EXPECT_EQ(runTool(dir, "win.mp3 jingle 1\n", errors), 1);
    EXPECT_NE(errors.find("win.mp3 is in the manifest and also hand-made"), std::string::npos) << errors;
}

// The same manifest gives the same bytes, and every kind writes a file of its own.
TEST(SoundGenerator, WritesTheSameBytesEachRun) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    const std::string kinds[] = {"click", "pop", "chime", "praise", "buzz", "whoosh", "splash", "jingle", "voice"};
    std::string manifest = "t.mp3 tune 2 C4m\n";
    for (const std::string& kind : kinds)
        manifest += kind + ".mp3 " + kind + " 0.5\n";
    std::string errors;
    ASSERT_EQ(runTool(dir, manifest, errors), 0) << errors;
    std::set<std::string> first;
    for (const std::string& kind : kinds)
        first.insert(testsupport::readFile(dir.file("out/" + kind + ".mp3")));
    EXPECT_EQ(first.size(), std::size(kinds));
    std::string tune = testsupport::readFile(dir.file("out/t.mp3"));
    ASSERT_EQ(runTool(dir, manifest, errors), 0) << errors;
    EXPECT_EQ(testsupport::readFile(dir.file("out/t.mp3")), tune);
    for (const std::string& kind : kinds)
        EXPECT_EQ(first.count(testsupport::readFile(dir.file("out/" + kind + ".mp3"))), 1u) << kind;
}
