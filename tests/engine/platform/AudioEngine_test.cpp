/*
 * Checks the audio engine from two sides: the trace lines it writes and the calls it passes to its
 * backend. Tests of the second kind install a RecordingBackend, which plays nothing, notes the
 * play, stop and preload calls as text and can pretend that decoding failed. The engine is a
 * singleton, so the fixture resets it before and after each test; without that, ids, volumes and
 * the names already reported missing would carry over.
 */
#include "engine/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
// Remembers what reaches the backend, so the tests see what the engine asks it to play.
class RecordingBackend : public AudioBackend {
public:
    bool playMusic(const std::string& path, bool loop) override {
        return note("music " + path + (loop ? " loop" : " once"));
    }
    void stopMusic() override { note("stop music"); }
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
    // The three unnamed numbers are left out of the note, so these tests say nothing about the
    // values passed there.
    bool playEffect(unsigned id, const std::string& path, bool loop, float, float, float) override {
        return note("effect " + std::to_string(id) + " " + path + (loop ? " loop" : ""));
    }
    void stopEffect(unsigned id) override { note("stop " + std::to_string(id)); }
    void stopAllEffects() override { note("stop all"); }
    bool isEffectPlaying(unsigned) const override { return false; }
    void setEffectsVolume(float) override {}
    bool preloadEffect(const std::string& path) override { return note("preload " + path); }
    void pauseAll() override {}
    void resumeAll() override {}
    // Says the file could not be decoded.
    bool refuse = false;
    std::vector<std::string> calls;

private:
    // The call is noted even when it is refused, so a test can still see that it arrived. The
    // result is what the bool methods hand to the engine; the void ones drop it.
    bool note(const std::string& call) {
        calls.push_back(call);
        return !refuse;
    }
};
}  // namespace

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setAssetRoot(pack);
        audio->reset();
    }
    void TearDown() override {
        audio->closeDevice();
        audio->reset();
    }
    // The engine owns it; it lives until the next backend is set.
    RecordingBackend* installRecorder() {
        auto backend = std::make_unique<RecordingBackend>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        RecordingBackend* recorder = backend.get();
        audio->setBackend(std::move(backend));
        // Drops anything the engine may have called while taking the backend over, so a test's
        // list starts with its own calls.
        recorder->calls.clear();
        return recorder;
    }
    AudioEngine* audio = AudioEngine::getInstance();
    std::string pack = TULA_TEST_FIXTURES "/pack";
};

TEST_F(AudioEngineTest, EveryCallIsTracedInItsFormat) {
    TraceCapture trace;
    audio->playBackgroundMusic("bgm.mp3", true);
    audio->playBackgroundMusic("bgm.mp3", false);
    audio->setBackgroundMusicVolume(0.7f);
    audio->stopBackgroundMusic();
    unsigned once = audio->playEffect("click.mp3");
    unsigned loop = audio->playEffect("click.mp3", true);
    audio->stopEffect(loop);
    audio->stopAllEffects();
    audio->setEffectsVolume(0.4f);
    // A volume above the range is limited before it is traced: 3.0 appears as 1.00 below.
    audio->setEffectsVolume(3.0f);
    audio->preloadEffect("click.mp3");
    audio->pauseAll();
    audio->resumeAll();
    // Ids count up from 1 after a reset, and looping and single effects draw from the same
    // sequence.
    EXPECT_EQ(once, 1u);
    EXPECT_EQ(loop, 2u);
    EXPECT_EQ(trace.untimed(), (std::vector<std::string>{
                                   "music play bgm.mp3 loop", "music play bgm.mp3 once", "music volume 0.70",
                                   "music stop", "effect play click.mp3 id=1", "effect loop click.mp3 id=2",
                                   "effect stop id=2", "effect stopall", "effect volume 0.40", "effect volume 1.00",
                                   "effect preload click.mp3", "audio pause", "audio resume"}));
}

TEST_F(AudioEngineTest, TheBackendGetsFullPathsAndIdsAndMusicIsReplaced) {
    RecordingBackend* backend = installRecorder();
    audio->playBackgroundMusic("bgm.mp3");
    unsigned id = audio->playEffect("click.mp3", true);
    audio->stopEffect(id);
    // The stop comes first although no music was started here: the engine sends it ahead of each
    // new piece. Music loops when the flag is left out, and the bare names arrive resolved to the
    // pack's sounds folder.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"stop music", "music " + pack + "/sounds/bgm.mp3 loop",
                                                        "effect 1 " + pack + "/sounds/click.mp3 loop", "stop 1"}));
}

TEST_F(AudioEngineTest, AMissingSoundIsSilentAndTracedOncePerName) {
    RecordingBackend* backend = installRecorder();
    TraceCapture trace;
    // A missing effect still gets an id and its usual play line, so the caller can treat it like
    // one that sounds. Just the first use of a name adds a missing line; the repeat and the
    // preload of win.mp3 add none.
    unsigned first = audio->playEffect("win.mp3");
    unsigned second = audio->playEffect("win.mp3");
    audio->playBackgroundMusic("none.mp3");
    audio->preloadEffect("win.mp3");
    EXPECT_EQ(trace.texts("missing"), (std::vector<std::string>{"win.mp3", "none.mp3"}));
    EXPECT_EQ(trace.texts("effect"),
              (std::vector<std::string>{"play win.mp3 id=1", "play win.mp3 id=2", "preload win.mp3"}));
    EXPECT_NE(first, second);
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"stop music"}));  // the old music still stops
    // The reset also forgets which names were reported, so win.mp3 is traced as missing once more.
    audio->reset();
    TraceCapture afterReset;
    audio->playEffect("win.mp3");
    EXPECT_EQ(afterReset.texts("missing"), (std::vector<std::string>{"win.mp3"}));
}

TEST_F(AudioEngineTest, AFileTheBackendCannotDecodeCountsAsMissing) {
    // The file exists in the pack, so the missing line can come only from the backend's refusal.
    // It too is given once per name, though the effect is played twice.
    installRecorder()->refuse = true;
    TraceCapture trace;
    audio->playEffect("click.mp3");
    audio->playEffect("click.mp3");
    EXPECT_EQ(trace.texts("missing"), (std::vector<std::string>{"click.mp3"}));
}

TEST_F(AudioEngineTest, ResetStartsIdsAndVolumesAfresh) {
    // Moves the id counter, both volumes and the pause flag away from their starting values, so
    // that each check below fails if reset() skips its part.
    audio->playEffect("click.mp3");
    audio->setEffectsVolume(0.2f);
    audio->setBackgroundMusicVolume(0.3f);
    audio->pauseAll();
    audio->reset();
    EXPECT_EQ(audio->playEffect("click.mp3"), 1u);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(audio->isPaused());
}
