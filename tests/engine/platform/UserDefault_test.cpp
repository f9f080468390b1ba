/*
 * Drives the settings store through the file it keeps. Setters change values in memory, flush
 * writes them out, and pointing the store at a path again makes the next access read from disk.
 * Many tests therefore set, flush, restart and read back, or plant a file by hand before a
 * restart. Contents that cannot be used are kept under a .corrupt name, and the trace shows how
 * often the store reported them.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/base/Trace.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsFile.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::readFile;
using testsupport::writeFile;

// The store is a single instance for the whole process, so each test points it at its own
// temporary folder and makes it forget that path afterwards.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { store->setFilePath(path); }
    void TearDown() override { store->forget(); }
    // What the next start of the app reads.
    void restart() { store->setFilePath(path); }

    // Has to stay above path, which is initialised from it: members are set up in order of
    // declaration.
    testsupport::TempDir dir;
    std::string path = dir.file("settings.json");
    UserDefault* store = UserDefault::getInstance();
};

TEST_F(UserDefaultTest, EveryTypeSurvivesAFlushAndARestart) {
    store->setBoolForKey("isFirstTimes", true);
    store->setIntegerForKey("money", 300);
    store->setFloatForKey("volume", 0.7f);
    store->setDoubleForKey("ratio", 1.0 / 3.0);
    store->setStringForKey("name", "Tula Gala");
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_TRUE(store->getBoolForKey("isFirstTimes"));
    EXPECT_EQ(store->getIntegerForKey("money"), 300);
    // Compared exactly, so the file must hold enough digits to give back the same float and, for
    // 1/3, the same double.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.7f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("name"), "Tula Gala");
}

TEST_F(UserDefaultTest, AbsentOrMismatchedKeysGiveTheDefault) {
    store->setStringForKey("name", "x");
    store->setDoubleForKey("ratio", 2.5);
    EXPECT_EQ(store->getIntegerForKey("level"), 0);
    EXPECT_FALSE(store->getBoolForKey("gongju3"));
    EXPECT_EQ(store->getIntegerForKey("level", 7), 7);
    EXPECT_EQ(store->getIntegerForKey("name", 4), 4);
    // A real number is cut to its whole part, 2.5 to 2, but it does not turn into a string, nor a
    // string into a number.
    EXPECT_EQ(store->getIntegerForKey("ratio"), 2);
    EXPECT_EQ(store->getStringForKey("ratio", "none"), "none");
    EXPECT_FALSE(store->hasKey("level"));
    store->deleteValueForKey("name");
    EXPECT_FALSE(store->hasKey("name"));
}

TEST_F(UserDefaultTest, SetsAndFlushesAreTracedExactly) {
    TraceCapture trace;
    store->setIntegerForKey("level", 3);
    store->setBoolForKey("isFirstTimes", false);
    store->setFloatForKey("volume", 0.7f);
    store->setDoubleForKey("big", 12.5);
    store->setStringForKey("name", "Tula Gala");
    store->flush();
    // The float is printed with its own short digits; widened to a double it would read about
    // 0.699999988.
    EXPECT_EQ(trace.texts("setting"), (std::vector<std::string>{"level=3", "isFirstTimes=false", "volume=0.7",
                                                                "big=12.5", "name=Tula Gala", "flush"}));
}

TEST_F(UserDefaultTest, ImportedTextsTakeTheirNaturalType) {
    struct Case {
        const char* text;
        const char* printed;
        int asInteger;
    };
    // The last column is read with a default of -1, so -1 marks a value that stayed a string. The
    // space in front keeps " 5" a string, true counts as 1 and 0.25 is cut to 0.
    const Case cases[] = {{"true", "true", 1}, {"42", "42", 42},     {"-3", "-3", -3},
                          {"0.25", "0.25", 0}, {"Tula", "Tula", -1}, {" 5", " 5", -1}};
    TraceCapture trace;
    for (const Case& c : cases) {
        store->importValue("k", c.text);
        std::string printed;
        ASSERT_TRUE(store->getValueText("k", printed));
        EXPECT_EQ(printed, c.printed) << c.text;
        EXPECT_EQ(store->getIntegerForKey("k", -1), c.asInteger) << c.text;
    }
    std::string none;
    EXPECT_FALSE(store->getValueText("absent", none));
    EXPECT_TRUE(trace.texts("setting").empty());
}

TEST_F(UserDefaultTest, NonFiniteNumbersAreRefusedSoTheFileStaysReadable) {
    TraceCapture trace;
    store->setDoubleForKey("level", 1.5);
    // JSON has no way to write NaN or infinity. The refused value leaves the earlier 1.5 in place,
    // and each refusal logs one line.
    store->setDoubleForKey("level", std::nan(""));
    store->setFloatForKey("other", HUGE_VALF);
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->getDoubleForKey("level"), 1.5);
    EXPECT_FALSE(store->hasKey("other"));
    EXPECT_EQ(trace.texts("log").size(), 2u);
}

TEST_F(UserDefaultTest, CorruptFilesAreKeptAsideAndTheStoreStartsEmpty) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the last case; built from a plain literal, the string
    // would end at the first of them.
    const std::string cases[] = {
        "{\"level\": 3, \"exp\"",         // cut off in the middle
        "[1, 2, 3]",                      // not an object
        "{\"level\": 1e999}",             // beyond a double
        "\x89PNG\r\n\x1a\n\0\0garbage"s,  // not text at all
    };
    for (const std::string& original : cases) {
        const std::string& bytes = original;
        writeFile(path, original);
        restart();
        // The capture starts after restart and still sees the report, because the file is read
        // only at the first access, here hasKey.
        TraceCapture trace;
        EXPECT_FALSE(store->hasKey("level")) << bytes;
        ASSERT_EQ(trace.texts("log").size(), 1u) << bytes;
        EXPECT_NE(trace.texts("log")[0].find("kept as " + path + ".corrupt"), std::string::npos);
        EXPECT_EQ(readFile(path + ".corrupt"), original);
        store->setIntegerForKey("level", 1);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(readFile(path + ".corrupt"), original);  // the next flush does not touch it
        // With the copy gone, the next case gets the plain .corrupt name again instead of a
        // numbered one.
        std::remove((path + ".corrupt").c_str());
    }
}

// One value of a kind the store has no room for costs that entry only: the progress stays, the
// first-start gift does not come back, and the file as it was is kept aside.
TEST_F(UserDefaultTest, AnUnusableEntryIsDroppedAloneAndTheOtherKeysAreKept) {
    const std::string cases[] = {
        "null",
        "[]",
        "{}",
        "{\"nested\": true}",
        "[1, [2]]",
        "18446744073709551615",  // 2^64 - 1, which a signed read would take for -1
        "9223372036854775808",   // one beyond the 64-bit signed range
    };
    for (const std::string& bad : cases) {
        for (const char* key : {"level", "someday"}) {
            SCOPED_TRACE(bad + " in " + key);
            const std::string original = std::string("{\"") + key + "\": " + bad +
                                         ", \"exp\": 4, \"money\": 120, \"isFirstTimes\": true, \"gongju3\": true}";
            writeFile(path, original);
            restart();
            TraceCapture trace;
            EXPECT_FALSE(store->hasKey(key));
            EXPECT_EQ(store->getIntegerForKey("exp"), 4);
            EXPECT_EQ(store->getIntegerForKey("money"), 120);
            EXPECT_TRUE(store->getBoolForKey("isFirstTimes"));
            EXPECT_TRUE(store->getBoolForKey("gongju3"));
            ASSERT_EQ(trace.texts("log").size(), 1u);
            EXPECT_NE(trace.texts("log")[0].find(std::string("\"") + key + "\""), std::string::npos)
                << trace.texts("log")[0];
            EXPECT_EQ(readFile(path + ".corrupt"), original);
            restart();  // a kill now loses nothing: the readable keys are already back in the file
            EXPECT_EQ(store->getIntegerForKey("money"), 120);
            std::remove((path + ".corrupt").c_str());
        }
    }
}

// A link planted in the data folder is never written through.
TEST_F(UserDefaultTest, LinksInTheFolderAreNotFollowedWhenWriting) {
    const std::string outside = dir.file("outside.txt");
    writeFile(outside, "not the game's");
    // Takes the plain .tmp name next to the settings file. A flush that simply opened it for
    // writing would follow the link and change outside.txt.
    std::filesystem::create_symlink(outside, path + ".tmp");
    store->setIntegerForKey("level", 3);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readFile(outside), "not the game's");
    restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 3);
}

TEST_F(UserDefaultTest, WholeNumbersAtTheEdgeOfTheRangeAreKeptAndReadOnlyWhereTheyFit) {
    // The two ends of the 64-bit range and the largest int. Passing big through a double would
    // round it up to 9223372036854775808, so the exact text shows it is held as an integer.
    writeFile(path, "{\"big\": 9223372036854775807, \"low\": -9223372036854775808, \"level\": 2147483647}");
    restart();
    std::string text;
    ASSERT_TRUE(store->getValueText("big", text));
    EXPECT_EQ(text, "9223372036854775807");
    EXPECT_EQ(store->getIntegerForKey("big", -7), -7) << "beyond an int: the default";
    EXPECT_EQ(store->getIntegerForKey("low", -7), -7);
    EXPECT_EQ(store->getIntegerForKey("level"), 2147483647);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheFileIsReportedOnceAndKeptAside) {
    std::filesystem::create_directory(path);
    writeFile(path + "/note.txt", "kept");
    restart();
    TraceCapture trace;
    EXPECT_FALSE(store->hasKey("level"));
    store->setIntegerForKey("level", 2);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->flush());
    ASSERT_EQ(trace.texts("log").size(), 1u);
    EXPECT_NE(trace.texts("log")[0].find("is a folder"), std::string::npos) << trace.texts("log")[0];
    EXPECT_EQ(readFile(path + ".corrupt/note.txt"), "kept");
    restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 2);
}

TEST_F(UserDefaultTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
    writeFile(path, "first");
    restart();
    // Called only for its effect: the first access loads the file and moves it aside, which must
    // happen before the next file is written over it.
    store->hasKey("x");
    writeFile(path, "second");
    restart();
    store->hasKey("x");
    EXPECT_EQ(readFile(path + ".corrupt"), "first");
    EXPECT_EQ(readFile(path + ".corrupt.1"), "second");
}

// A crash after the new values were written to the temporary file but before the rename.
TEST_F(UserDefaultTest, AnInterruptedFlushLeavesTheOldValues) {
    store->setIntegerForKey("level", 2);
    ASSERT_TRUE(store->flush());
    SettingsFile::Values next;
    next["level"] = SettingValue::ofInteger(5);
    std::string error;
    // Does the first half of a flush and returns the name of the temporary file, or an empty
    // string on failure. Leaving out the rename stands for the crash.
    const std::string whole = AtomicFile::writeTemporary(path, SettingsFile::serialize(next), error);
    ASSERT_FALSE(whole.empty()) << error;
    restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 2);
    EXPECT_FALSE(FileUtils::isFile(whole)) << "the leftover is removed on reading";
    writeFile(path + ".tmp-1-2-3", "{\"lev");  // half written
    restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 2);
    store->setIntegerForKey("level", 6);
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 6);
}

// Kills a process that flushes without pause at random moments: the file always holds one whole
// set of values, the old or the new.
TEST_F(UserDefaultTest, AKilledFlushNeverLeavesABrokenFile) {
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child has no way out of this loop except the kill, so it never gets back to the
            // test runner or the fixture's teardown.
            for (int pass = 0;; ++pass) {
                for (int key = 0; key < 500; ++key)
                    store->setIntegerForKey("k" + std::to_string(key), pass);
                store->flush();
            }
        }
        // From 20 ms in the first round to 97 ms in the last, so the kill lands at different
        // points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so it cannot change the file while it is read.
        waitpid(child, nullptr, 0);
        if (!FileUtils::isFile(path))
            continue;  // killed before the first rename
        SettingsFile::Values values;
        std::string error;
        ASSERT_TRUE(SettingsFile::parse(readFile(path), values, error)) << error;
        // Every pass sets all 500 keys to one number before flushing, so a missing key or two
        // different numbers would mean a partial or mixed write.
        ASSERT_EQ(values.size(), 500u);
        for (const auto& entry : values)
            EXPECT_EQ(entry.second.integer, values["k0"].integer);
    }
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheValuesInMemory) {
    // A path below a regular file cannot be created, whatever the user's rights, so the flush is
    // bound to fail.
    writeFile(dir.file("plain"), "a file where a folder should be");
    store->setFilePath(dir.file("plain/settings.json"));
    TraceCapture trace;
    store->setIntegerForKey("level", 4);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(trace.texts("log").size(), 1u);
    EXPECT_EQ(store->getIntegerForKey("level"), 4);
}

TEST_F(UserDefaultTest, TheFileLivesInTheDataFolderUnlessToldOtherwise) {
    // Drops the path set by the fixture, so the store works one out from the writable folder.
    store->forget();
    std::string saved = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath(dir.file("data"));
    EXPECT_EQ(store->getFilePath(), dir.file("data/settings.json"));
    store->setIntegerForKey("level", 1);
    EXPECT_TRUE(store->flush());  // makes the folder
    EXPECT_TRUE(FileUtils::isFile(dir.file("data/settings.json")));
    // FileUtils is shared by the whole process, so later tests need the earlier folder back.
    FileUtils::getInstance().setWritablePath(saved);
}
