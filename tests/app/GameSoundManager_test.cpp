// The sound manager: named loops, stopping, and muting while the app is in the background.
#include <gtest/gtest.h>

#include "app/GameSoundManager.h"
#include "engine/base/Trace.h"
#include "support/EngineFixture.h"

namespace {

// Exercises the sound manager through its static functions and reads the outcome from the captured
// trace, where music, effects, audio state and log messages have separate headings. The names of
// running loops and the background flag are shared static state, so the order of calls within a
// test matters. A sound asked for between DidEnterBackground and WillEnterForeground must leave no
// trace at all.
class GameSoundManagerTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The flag is static and would otherwise silence the tests that run after this one.
        GameSoundManager::_is_pause_sound = false;
        EngineFixture::TearDown();
    }
    GameSoundManager manager;
    engine::TraceCapture trace;
};

TEST_F(GameSoundManagerTest, ALoopStartsOnceAndOneStopEndsIt) {
    GameSoundManager::playLoopEffect("radar.mp3");
    GameSoundManager::playLoopEffect("radar.mp3");
    GameSoundManager::playLoopEffect("animalwalk.mp3");
    EXPECT_EQ(GameSoundManager::loopNames(), (std::vector<std::string>{"radar.mp3", "animalwalk.mp3"}));
    const auto started = trace.texts("effect");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].rfind("loop radar.mp3 id=", 0), 0u);
    // The loop is stopped by its id, not its name: "loop radar.mp3 id=7" must later be matched by
    // "stop id=7".
    const std::string id = started[0].substr(started[0].find("id="));
    GameSoundManager::stopLoopEffect("radar.mp3");
    EXPECT_EQ(trace.texts("effect").back(), "stop " + id);
    EXPECT_EQ(GameSoundManager::loopNames(), std::vector<std::string>{"animalwalk.mp3"});
    GameSoundManager::stopLoopEffect("penshui.mp3");
    // Two starts and one stop make three lines; the unknown name adds none.
    EXPECT_EQ(trace.texts("effect").size(), 3u) << "a name not playing stops nothing";
}

TEST_F(GameSoundManagerTest, StopAllEmptiesTheLoopsButLeavesTheMusic) {
    GameSoundManager::playBgSound("bgm_kiss.mp3");
    GameSoundManager::playLoopEffect("kissing.mp3");
    GameSoundManager::stopAllEffect();
    // The name is already forgotten, so this adds no line and "stopall" stays the last one.
    GameSoundManager::stopLoopEffect("kissing.mp3");
    EXPECT_TRUE(GameSoundManager::loopNames().empty());
    EXPECT_EQ(trace.texts("effect").back(), "stopall");
    EXPECT_EQ(trace.texts("music"), std::vector<std::string>{"play bgm_kiss.mp3 loop"});
}

TEST_F(GameSoundManagerTest, BackgroundDropsNewSoundsAndForegroundResumesOnlyAfterIt) {
    // Nothing was paused before, so the call is logged but resumes nothing.
    GameSoundManager::WillEnterForeground();
    EXPECT_EQ(trace.texts("log"), std::vector<std::string>{"WillEnterForeground1"});
    EXPECT_TRUE(trace.texts("audio").empty());

    GameSoundManager::DidEnterBackground();
    GameSoundManager::playBgSound("bgm_airen.mp3");
    GameSoundManager::playEffect("win.mp3");
    GameSoundManager::playLoopEffect("penshui.mp3");
    EXPECT_TRUE(trace.texts("music").empty());
    EXPECT_TRUE(trace.texts("effect").empty());
    EXPECT_TRUE(GameSoundManager::loopNames().empty());
    GameSoundManager::WillEnterForeground();
    EXPECT_EQ(trace.texts("audio"), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(trace.texts("log").back(), "WillEnterForeground2");
    GameSoundManager::playEffect("win.mp3");
    // Just the new sound: the one refused in the background was dropped, not kept for later.
    EXPECT_EQ(trace.texts("effect").size(), 1u);
}

}  // namespace
