// The spoken sounds of the pack: every speech line of the sound list is an MP3 as long as its words
// take to say and loud enough to hear; the story cards' voices end before the card leaves; the
// generator refuses bad speech lines, speaks the words as they stand (never through a shell) and
// writes the same bytes each run.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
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
using soundpack::RefusedManifest;
using soundpack::runTool;

namespace {
struct Spoken {
    std::string name;
    std::string words;
};

// The lines NAME speech "WORDS" of the sound list.
std::vector<Spoken> spokenSounds() {
    std::vector<Spoken> spoken;
    std::ifstream in(TULA_SOURCE_ASSETS "/sounds.list");
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        std::istringstream fields(line);
        std::string name, kind;
        if (fields >> name >> kind && kind == "speech" && open != std::string::npos && close > open)
            spoken.push_back({name, line.substr(open + 1, close - open - 1)});
    }
    return spoken;
}

// Syllables as an English reader counts them, near enough: groups of vowels in each word, less a
// silent final "e"; at least one a word.
int syllablesOf(const std::string& words) {
    int total = 0;
    std::string word;
    auto countWord = [&total](const std::string& w) {
        if (w.empty())
            return;
        int groups = 0;
        bool inVowels = false;
        for (char c : w) {
            bool vowel = std::string("aeiouy").find(c) != std::string::npos;
            groups += vowel && !inVowels;
            inVowels = vowel;
        }
        // "clothe(s)", "picture(s)" but not "table", "horses" or "places"
        const bool plural = w.size() > 3 && w.back() == 's';
        const std::string stem = plural ? w.substr(0, w.size() - 1) : w;
        const char before = stem.size() > 1 ? stem[stem.size() - 2] : 'l';
        const bool sounded = before == 'l' || (plural && std::string("scxzg").find(before) != std::string::npos);
        if (groups > 1 && stem.back() == 'e' && !sounded)
            --groups;
        total += std::max(1, groups);
    };
    for (char c : words + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c != '\'') {
            countWord(word);
            word.clear();
        }
    }
    return total;
}

double rmsOf(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// A child-friendly pace: about 0.12 to 0.45 s a syllable, with a breath around the words.
constexpr double kShortestSyllable = 0.12;
constexpr double kLongestSyllable = 0.45;
constexpr double kBreath = 0.6;
constexpr double kQuietestRms = 1000;           // about -30 dB of full scale
constexpr double kStoryCardVoiceSeconds = 4.5;  // the card leaves 5 s after its voice starts

class SpeechMixer : public soundpack::Mixer {};
}  // namespace

TEST(SpeechSyllables, CountsAsAReaderWould) {
    EXPECT_EQ(syllablesOf("Great!"), 1);
    EXPECT_EQ(syllablesOf("Well done!"), 2);
    EXPECT_EQ(syllablesOf("Wonderful!"), 3);
    EXPECT_EQ(syllablesOf("Help the dwarfs find their clothes!"), 6);
    EXPECT_EQ(syllablesOf("Yes, that's right!"), 3);
    EXPECT_EQ(syllablesOf("Here are your pictures, horses and a table!"), 11);
}

TEST_F(SpeechMixer, EverySpeechLineIsAnAudibleMp3AsLongAsItsWords) {
    const std::vector<Spoken> spoken = spokenSounds();
    ASSERT_GE(spoken.size(), 16u) << "the story cards and the praise voices are speech";
    for (const Spoken& sound : spoken) {
        SCOPED_TRACE(sound.name + " \"" + sound.words + "\"");
        Mix_Music* music = Mix_LoadMUS(builtSound(sound.name).c_str());
        ASSERT_TRUE(music) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
        const double tagged = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        std::vector<int16_t> samples = decoded(builtSound(sound.name));
        const double seconds = static_cast<double>(samples.size()) / kRate;
        EXPECT_NEAR(seconds, tagged, kFrame) << "the length tag and the samples disagree";
        const int syllables = syllablesOf(sound.words);
        EXPECT_GE(seconds, syllables * kShortestSyllable) << syllables << " syllables";
        EXPECT_LE(seconds, syllables * kLongestSyllable + kBreath) << syllables << " syllables";
        EXPECT_GT(rmsOf(samples), kQuietestRms) << "nearly silent";
    }
}

TEST_F(SpeechMixer, StoryCardVoicesEndBeforeTheCardLeaves) {
    int voices = 0;
    for (const Spoken& sound : spokenSounds()) {
        if (sound.name.find("_juqingka.mp3") == std::string::npos)
            continue;
        ++voices;
        const double seconds = static_cast<double>(decoded(builtSound(sound.name)).size()) / kRate;
        EXPECT_LE(seconds, kStoryCardVoiceSeconds) << sound.name;
    }
    EXPECT_EQ(voices, 8);
}

TEST(SpeechGenerator, RefusesBadSpeechLinesWithTheFileAndLine) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    const std::vector<RefusedManifest> cases = {
        {"ok.mp3 speech \"Fine\"\nbad.mp3 speech Well done\n", "m.list:2: expected NAME speech \"WORDS\""},
        {"a.mp3 speech\n", "m.list:1: expected NAME speech \"WORDS\""},
        {"a.mp3 speech \"Well done\n", "m.list:1: expected NAME speech \"WORDS\""},
        {"a.mp3 speech \"Well\" done\n", "m.list:1: unexpected \"done\" after the words"},
        {"a.mp3 speech \"\"\n", "m.list:1: the words must say something"},
        {"a.mp3 speech \"!?\"\n", "m.list:1: the words must say something"},
        {"a.mp3 speech \"Ol\xc3\xa9!\"\n", "m.list:1: the words must be plain ASCII text"},
        {"a.mp3 speech \"tab\there\"\n", "m.list:1: the words must be plain ASCII text"},
        {"../a.mp3 speech \"Hi\"\n", "m.list:1: \"../a.mp3\" is not a plain .mp3 file name"},
        {"a.mp3 speech \"Hi\"\na.mp3 speech \"Ho\"\n", "m.list:2: \"a.mp3\" is listed twice"},
    };
    expectRefused(dir, cases);
}

TEST(SpeechGenerator, SaysWhyWhenEspeakCannotRun) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    std::string errors;
    EXPECT_EQ(runTool(dir, "hi.mp3 speech \"Hello!\"\n", errors, "--espeak " + dir.file("no-espeak")), 1);
    EXPECT_NE(errors.find("hi.mp3: cannot run " + dir.file("no-espeak")), std::string::npos) << errors;
    EXPECT_NE(errors.find("espeak-ng"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(dir.file("out/hi.mp3")));
}

// Words that a shell or espeak-ng's own options would act on are only spoken.
TEST(SpeechGenerator, SpeaksTheWordsAsTheyStand) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    const std::string manifest = "shell.mp3 speech \"$(touch " + dir.file("by-shell") + "); touch " +
                                 dir.file("by-shell2") + "\"\noption.mp3 speech \"-w " + dir.file("by-option.wav") +
                                 " hello\"\n";
    std::string errors;
    ASSERT_EQ(runTool(dir, manifest, errors), 0) << errors;
    EXPECT_FALSE(fs::exists(dir.file("by-shell")));
    EXPECT_FALSE(fs::exists(dir.file("by-shell2")));
    EXPECT_FALSE(fs::exists(dir.file("by-option.wav")));
    EXPECT_GT(fs::file_size(dir.file("out/shell.mp3")), 1000u);
    EXPECT_GT(fs::file_size(dir.file("out/option.mp3")), 1000u);
}

// The same words give the same bytes; other words other bytes, and more words a longer file.
TEST(SpeechGenerator, WritesTheSameBytesEachRun) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    const std::string manifest =
        "short.mp3 speech \"Great!\"\nlong.mp3 speech \"Help the dwarfs find their clothes!\"\n";
    std::string errors;
    ASSERT_EQ(runTool(dir, manifest, errors), 0) << errors;
    const std::string shortOne = testsupport::readFile(dir.file("out/short.mp3"));
    const std::string longOne = testsupport::readFile(dir.file("out/long.mp3"));
    EXPECT_GT(longOne.size(), shortOne.size() * 3 / 2);
    ASSERT_EQ(runTool(dir, manifest, errors), 0) << errors;
    EXPECT_EQ(testsupport::readFile(dir.file("out/short.mp3")), shortOne);
    EXPECT_EQ(testsupport::readFile(dir.file("out/long.mp3")), longOne);
}
