/*
 * Plays real sound files through the SDL mixer backend, first directly and then behind
 * AudioEngine, and checks what is reported as playing. The fixture selects SDL's audio driver
 * through an environment variable and writes its sounds into a temporary directory, so no game
 * assets are needed. The driver has to be chosen before SdlMixerBackend::create() runs, and the
 * tests for a missing device override it for that reason. Playback runs in real time, so tests
 * that wait for a sound to end really sleep.
 */
#include "host/desktop/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Trace.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace engine;
using host::SdlMixerBackend;

namespace {
// Appends the lowest `bytes` bytes of the value, least significant first, whatever the byte order
// of the machine: 22050 is 0x5622 and goes out in four bytes as 22 56 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone in a WAV container.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus 2
    // bytes a sample. Five seconds are 110250 samples, so 220500 bytes of data and a size of
    // 220536.
    putLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    // Length of the format block that follows, up to the "data" tag.
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, 1, 2);  // mono
    putLittleEndian(wav, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. They must agree with
    // each other: one channel of 16 bits is 2 bytes a frame, hence 44100 bytes a second.
    putLittleEndian(wav, rate * 2, 4);
    putLittleEndian(wav, 2, 2);
    putLittleEndian(wav, 16, 2);
    wav += "data";
    putLittleEndian(wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // The sample goes through int16_t first, because converting a negative floating-point
        // value straight to an unsigned type is undefined. A step of 0.1 radians at 22050 samples
        // a second is a tone of about 351 Hz.
        putLittleEndian(wav, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))), 2);
    }
    return wav;
}

// Runs with SDL's dummy audio driver, which mixes in real time without a sound card.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Five seconds is long enough for the tone to be still sounding when a test asks, even
        // when it isn't looped.
        testsupport::writeFile(dir.file("tone.wav"), toneWav(5.0));
        testsupport::writeFile(dir.file("broken.mp3"), "not a sound at all");
    }
    // The variable belongs to the whole process, so it would otherwise reach later tests.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    testsupport::TempDir dir;
};
}  // namespace

TEST_F(SdlMixerBackendTest, PlaysAndStopsEffectsById) {
    auto backend = SdlMixerBackend::create();
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->playEffect(1, dir.file("tone.wav"), false, 1, 0, 1));
    ASSERT_TRUE(backend->playEffect(2, dir.file("tone.wav"), true, 1, -1, 0.5f));
    EXPECT_TRUE(backend->isEffectPlaying(1));
    EXPECT_TRUE(backend->isEffectPlaying(2));
    backend->stopEffect(1);
    EXPECT_FALSE(backend->isEffectPlaying(1));
    EXPECT_TRUE(backend->isEffectPlaying(2));
    backend->stopAllEffects();
    EXPECT_FALSE(backend->isEffectPlaying(2));
}

TEST_F(SdlMixerBackendTest, MoreEffectsThanChannelsAllPlay) {
    auto backend = SdlMixerBackend::create();
    ASSERT_TRUE(backend);
    // SDL_mixer starts out with 8 channels, so 40 effects at once need more to be allocated. The
    // question is asked in a second loop, after the last start, to show that no later effect took
    // the channel of an earlier one.
    for (unsigned id = 1; id <= 40; ++id)
        ASSERT_TRUE(backend->playEffect(id, dir.file("tone.wav"), true, 1, 0, 1));
    for (unsigned id = 1; id <= 40; ++id)
        EXPECT_TRUE(backend->isEffectPlaying(id)) << id;
}

TEST_F(SdlMixerBackendTest, PlaysMusicAndRefusesWhatItCannotDecode) {
    auto backend = SdlMixerBackend::create();
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->playMusic(dir.file("tone.wav"), true));
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->stopMusic();
    EXPECT_FALSE(backend->isMusicPlaying());
    EXPECT_FALSE(backend->playMusic(dir.file("broken.mp3"), true));
    EXPECT_FALSE(backend->playEffect(3, dir.file("broken.mp3"), false, 1, 0, 1));
    EXPECT_FALSE(backend->preloadEffect(dir.file("broken.mp3")));
}

TEST_F(SdlMixerBackendTest, TheEngineTracesTheSameOnTheDevice) {
    FileUtils::getInstance().setAssetRoot(dir.path());
    AudioEngine* audio = AudioEngine::getInstance();
    // Starts the effect ids again from 1, which the expected trace relies on.
    audio->reset();
    ASSERT_TRUE(audio->openDevice(SdlMixerBackend::create()));
    TraceCapture trace;
    unsigned id = audio->playEffect("tone.wav", true);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    // An effect that can't be decoded still uses up id 2 and is traced as played, with the
    // "missing" line after it.
    audio->playEffect("broken.mp3");
    audio->stopEffect(id);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"effect loop tone.wav id=1", "effect play broken.mp3 id=2",
                                                         "missing broken.mp3", "effect stop id=1"}));
    // The engine is a shared instance that outlives this test, so the device is given back here.
    audio->closeDevice();
}

TEST_F(SdlMixerBackendTest, WithoutAnAudioDeviceTheEngineStaysSilent) {
    // Replaces the dummy driver set in SetUp. create() then returns null, and openDevice accepts
    // that null and answers false.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlMixerBackend::create());
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->openDevice(SdlMixerBackend::create()));
    TraceCapture trace;
    audio->stopAllEffects();
    // Calls are still traced with no device open.
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"effect stopall"}));
}

namespace {
// What the code run by `act` writes to standard error (file descriptor 2, as C libraries write it).
template <typename Act>
std::string standardErrorOf(const testsupport::TempDir& dir, Act act) {
    // Text already buffered has to go to the real standard error before the descriptor is
    // switched; the second flush does the same for the file before switching back.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int file = open(dir.file("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    // Descriptor 2 now refers to the file as well, so this one is no longer needed.
    close(file);
    act();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    return testsupport::readFile(dir.file("stderr.txt"));
}

// A short looping tune and a click, made by the pack's own generator.
bool makeMp3s(const testsupport::TempDir& dir) {
    testsupport::writeFile(dir.file("sounds.list"), "tune.mp3 tune 0.4 C4\nclick.mp3 click 0.3\n");
    mkdir(dir.file("hand").c_str(), 0700);
    std::string tool = std::string(TULA_BUILT_ASSETS) + "/../tools/tula_make_sounds";
    std::string command = tool + " " + dir.path() + " " + dir.file("hand") + " " + dir.file("sounds.list");
    // True only when the generator ran and exited with 0.
    return std::system(command.c_str()) == 0;
}
}  // namespace

TEST_F(SdlMixerBackendTest, PlaysMp3MusicOnceOrOnRepeatAndMp3Effects) {
    ASSERT_TRUE(makeMp3s(dir));
    auto backend = SdlMixerBackend::create();
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->playEffect(1, dir.file("click.mp3"), false, 1, 0, 1));
    EXPECT_TRUE(backend->isEffectPlaying(1));
    ASSERT_TRUE(backend->playMusic(dir.file("tune.mp3"), true));
    // The click lasts 0.3 s and has ended by itself by now, so its id must no longer count as
    // playing although stopEffect was not called.
    SDL_Delay(1000);  // well past the 0.4 s tune
    EXPECT_TRUE(backend->isMusicPlaying()) << "a looping tune stopped";
    EXPECT_FALSE(backend->isEffectPlaying(1));
    // Starts while the looping tune is still on, so this call has to replace the running music and
    // also drop its repeat.
    ASSERT_TRUE(backend->playMusic(dir.file("tune.mp3"), false));
    EXPECT_TRUE(backend->isMusicPlaying());
    SDL_Delay(1000);
    EXPECT_FALSE(backend->isMusicPlaying()) << "a tune played once is still playing";
}

// The machines this runs on mostly have no sound card: ALSA then reports in many lines of its own.
TEST_F(SdlMixerBackendTest, WithoutASoundCardOneLineSaysSoundIsOff) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::unique_ptr<SdlMixerBackend> backend;
    // The backend is declared outside the lambda so that it outlives the capture and can be tested
    // below.
    std::string errors = standardErrorOf(dir, [&] { backend = SdlMixerBackend::create(); });
    // With a working card there is no failure to report, so the rest has nothing to check.
    if (backend)
        GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("sound is off"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
}
