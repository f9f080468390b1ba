// The program's host activity reaches the game through the engine's host bridge and settings store.
#include <gtest/gtest.h>

#include "support/HostRun.h"

namespace {

using hosttest::containsLine;
using hosttest::runHostScript;

TEST(EngineLinks, SettingsGivenBeforeStartAreInTheStore) {
    auto run = runHostScript(
        "setting launchtimes 7\n"
        "setting name Tula\n"
        "start\n"
        "print setting launchtimes\n"
        "print setting name\n"
        "print setting absent\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(containsLine(run.out, "> setting launchtimes 7"));
    EXPECT_TRUE(containsLine(run.out, "> setting name Tula"));
    EXPECT_TRUE(containsLine(run.out, "> setting absent none"));
    // Seeded values were in the store already: they are no writes of the game.
    EXPECT_FALSE(containsLine(hosttest::untimed(run.out), "setting name=Tula"));
}

TEST(EngineLinks, OfferedMethodsAreCalledAndWithdrawnOnesMissing) {
    // The table setting shows its banner at the top 1.8 s after it is built.
    auto run = runHostScript("house 23\nstart\nhost offer showAdmobJNITop off\nwait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(containsLine(run.out, "0.000 host setPointSingle"));
    EXPECT_TRUE(containsLine(run.out, "1.800 host showAdmobJNITop missing"));
    auto offered =
        runHostScript("house 23\nstart\nhost offer showAdmobJNITop off\nhost offer showAdmobJNITop on\nwait 2\n");
    EXPECT_TRUE(containsLine(offered.out, "1.800 host showAdmobJNITop"));
}

TEST(EngineLinks, CallbacksArriveThroughTheNativeFunctions) {
    auto run = runHostScript("start\nhost cacheRewardDone 0 2\nhost admobclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(containsLine(run.out, "0.000 callback cacheRewardDone 0 2"));
    EXPECT_TRUE(containsLine(run.out, "0.000 callback admobclose"));
}

}  // namespace
