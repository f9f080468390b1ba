/*
 * Checks the text of trace lines, the number formats and that captures can be nested. The trace
 * time is shared state, so the test that sets it also puts it back to zero.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

using namespace engine;

TEST(Trace, LineFormatAndCapture) {
    TraceCapture capture;
    Trace::setTime(1.9);
    log("initRoomContent %d", 87);
    traceMissing("nothing.png");
    // The captured lines keep the time at which they were written.
    Trace::setTime(0);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "1.900 log initRoomContent 87");
    EXPECT_EQ(capture.lines()[1], "1.900 missing nothing.png");
    EXPECT_EQ(capture.texts("log"), std::vector<std::string>{"initRoomContent 87"});
    EXPECT_TRUE(capture.contains("missing nothing.png"));
}

TEST(Trace, NumbersAndVolumes) {
    // At most three decimals without trailing zeros; -0.0001 rounds to "0" with no minus sign.
    const std::pair<double, const char*> numbers[] = {
        {0, "0"}, {1.5, "1.5"}, {2.0, "2"}, {-0.0001, "0"}, {3.14159, "3.142"}, {-12.25, "-12.25"}, {100, "100"},
    };
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(Trace::number(value), text) << value;
    }
    EXPECT_EQ(Trace::volume(0.7), "0.70");
    EXPECT_EQ(Trace::volume(1), "1.00");
}

TEST(Trace, CaptureStopsWhenDestroyed) {
    auto outer = std::make_unique<TraceCapture>();
    {
        TraceCapture inner;
        logText("both");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    logText("outer only");
    // The outer capture heard the line written while the inner one lived, and this one too.
    EXPECT_EQ(outer->lines().size(), 2u);
}
