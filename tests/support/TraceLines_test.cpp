// The trace helpers on a small trace: stamps taken off, plays told apart by the whole file name.
#include <gtest/gtest.h>

#include "support/TraceLines.h"

namespace {

using namespace testsupport;

// Holds the near misses the tests need: a file name that begins with another one, a line without a
// stamp, and the same text at two times.
const Lines kTrace = {
    "0.500 effect play click.mp3 1", "1.000 effect play click.mp3x 2", "1.500 effect loop click.mp3 3",
    "> node @a visible=1",           "2.000 log update 110",           "2.500 log update 110",
};

TEST(TraceLines, UntimedTakesOffTheStampOnlyWhereThereIsOne) {
    const Lines lines = untimed(kTrace);
    EXPECT_EQ(lines[0], "effect play click.mp3 1");
    EXPECT_EQ(lines[3], "> node @a visible=1");
    EXPECT_TRUE(containsLine(lines, "log update 110"));
    // The whole line must be equal; a prefix of it is not enough.
    EXPECT_FALSE(containsLine(lines, "log update"));
}

TEST(TraceLines, CountsByWholeLinePrefixAndPart) {
    const Lines lines = untimed(kTrace);
    EXPECT_EQ(countEqual(lines, "log update 110"), 2u);
    EXPECT_EQ(countStarting(lines, "effect "), 3u);
    // Takes the stamped lines, since a part may sit anywhere. click.mp3x holds the text too, hence
    // 3.
    EXPECT_EQ(countContaining(kTrace, "click.mp3"), 3u);
    EXPECT_EQ(linesStarting(lines, "log ").size(), 2u);
    EXPECT_TRUE(anyStarting(lines, "> node"));
    // The line begins with "> ", so "node" is inside it but not at its start.
    EXPECT_FALSE(anyStarting(lines, "node"));
}

TEST(TraceLines, PlaysAndLoopsCountTheWholeFileName) {
    const Lines lines = untimed(kTrace);
    // Of the two play lines only the first has a space straight after "click.mp3".
    EXPECT_EQ(plays(lines, "click.mp3"), 1u);
    EXPECT_EQ(plays(lines, "click"), 0u);
    EXPECT_EQ(loops(lines, "click.mp3"), 1u);
}

TEST(TraceLines, TimesOfFirstMatchesAndNoneGivesMinusOne) {
    EXPECT_DOUBLE_EQ(timeOfFirstEqual(kTrace, "log update 110"), 2.0);
    EXPECT_DOUBLE_EQ(timeOfFirstStarting(kTrace, "effect loop"), 1.5);
    // The limit is exclusive: the line at 2.0 is passed over and the one at 2.5 is found.
    EXPECT_DOUBLE_EQ(timeOfFirstContaining(kTrace, "update", 2.0), 2.5);
    EXPECT_DOUBLE_EQ(timeOfFirstContaining(kTrace, "visible"), -1) << "an unstamped line has no time";
    EXPECT_DOUBLE_EQ(timeOfFirstEqual(kTrace, "log update"), -1);
}

}  // namespace
