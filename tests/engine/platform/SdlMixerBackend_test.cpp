/*
 * Checks the SDL mixer backend on its own and then behind AudioEngine, using sound files made up
 * for each test. The fixture writes a real tone and a file that cannot be decoded, and the tests
 * start and stop them and ask what is playing. The driver name comes from the environment, so it
 * has to be set before create or openDevice.
 */
#include "engine/platform/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Trace.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// Writes the low byte first and drops whatever lies above the given byte count: 22050 is 0x5622,
// so four bytes come out as 22 56 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone in a WAV container.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string wav = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. Five seconds give 110250 samples, so 220500 + 36 = 220536.
    putLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, 1, 2);  // mono
    putLittleEndian(wav, rate, 4);
    putLittleEndian(wav, rate * 2, 4);
    putLittleEndian(wav, 2, 2);
    putLittleEndian(wav, 16, 2);
    wav += "data";
    putLittleEndian(wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // Going through int16_t first keeps the two's complement bits of negative samples, so -1
        // is stored as ff ff.
        putLittleEndian(wav, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))), 2);
    }
    return wav;
}

// Runs with SDL's dummy audio driver, which mixes in real time without a sound card.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Long enough that the effect played without looping is still running when the test asks
        // for it.
        testsupport::writeFile(dir.file("tone.wav"), toneWav(5.0));
        testsupport::writeFile(dir.file("broken.mp3"), "not a sound at all");
    }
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
    // Looping keeps early ids from ending by themselves before the second loop asks; 40 is well
    // above the 8 channels SDL_mixer starts with.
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
    // The file exists, so these refusals come from its contents and not from a failed lookup.
    EXPECT_FALSE(backend->playMusic(dir.file("broken.mp3"), true));
    EXPECT_FALSE(backend->playEffect(3, dir.file("broken.mp3"), false, 1, 0, 1));
    EXPECT_FALSE(backend->preloadEffect(dir.file("broken.mp3")));
}

TEST_F(SdlMixerBackendTest, TheEngineTracesTheSameOnTheDevice) {
    FileUtils::getInstance().setAssetRoot(dir.path());
    AudioEngine* audio = AudioEngine::getInstance();
    audio->reset();
    ASSERT_TRUE(audio->openDevice());
    // Starts after openDevice, so only the calls below count. The undecodable effect still uses up
    // id 2 and is traced as played before it is reported missing.
    TraceCapture trace;
    unsigned id = audio->playEffect("tone.wav", true);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->playEffect("broken.mp3");
    audio->stopEffect(id);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"effect loop tone.wav id=1", "effect play broken.mp3 id=2",
                                                         "missing broken.mp3", "effect stop id=1"}));
    audio->closeDevice();
}

TEST_F(SdlMixerBackendTest, WithoutAnAudioDeviceTheEngineStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlMixerBackend::create());
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->openDevice());
    TraceCapture trace;
    audio->stopAllEffects();
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{"effect stopall"}));
}
