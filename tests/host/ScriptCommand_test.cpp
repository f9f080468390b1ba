// Script lines, good and bad: what each parses to, or the error it gives.
#include <gtest/gtest.h>

#include "engine/events/KeyCode.h"
#include "host/Script.h"
#include "host/ScriptCommand.h"

namespace {

using host::parseScriptLine;
using Kind = host::ScriptCommand::Kind;

// One row of the table below. `points` counts places, not numbers: "drag 0 0 100 100 0.5" holds
// five numbers but two points, and a node path such as "@a" is one point by itself.
struct GoodLine {
    const char* line;
    Kind kind;
    size_t points;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodLine. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class GoodScriptLine : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, ParsesToItsCommand) {
    auto result = parseScriptLine(GetParam().line, 1);
    // The two ASSERTs stop the test before the optional is dereferenced, which would be undefined
    // behaviour for a line that gave no command.
    ASSERT_EQ(result.error, "") << GetParam().line;
    ASSERT_TRUE(result.command.has_value());
    EXPECT_EQ(result.command->kind, GetParam().kind);
    EXPECT_EQ(result.command->points.size(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodScriptLine,
    testing::Values(
        GoodLine{"size 800 600", Kind::SIZE, 0}, GoodLine{"seed -42", Kind::SEED, 0},
        GoodLine{"setting level 3", Kind::SETTING, 0}, GoodLine{"house 21", Kind::HOUSE, 0},
        GoodLine{"start", Kind::START, 0}, GoodLine{"  wait 1.9  # comment", Kind::WAIT, 0},
        GoodLine{"frames 114", Kind::FRAMES, 0}, GoodLine{"down 10 20", Kind::DOWN, 1},
        GoodLine{"move 10.5 -3", Kind::MOVE, 1}, GoodLine{"up @**/page", Kind::UP, 1},
        GoodLine{"cancel 1 2", Kind::CANCEL, 1}, GoodLine{"tap @#1112/**/start_qiesongzi", Kind::TAP, 1},
        GoodLine{"drag 0 0 100 100 0.5", Kind::DRAG, 2},
        GoodLine{"drag @#1112/**/bottle1 @**/paomo_spa 0.5", Kind::DRAG, 2}, GoodLine{"drag @a 5 6 1", Kind::DRAG, 2},
        GoodLine{"key back", Kind::KEY, 0}, GoodLine{"background", Kind::BACKGROUND, 0},
        GoodLine{"foreground", Kind::FOREGROUND, 0}, GoodLine{"host cbclose", Kind::HOST_CBCLOSE, 0},
        GoodLine{"host admobclose", Kind::HOST_ADMOBCLOSE, 0},
        GoodLine{"host cacheRewardDone 1 3", Kind::HOST_CACHE_REWARD, 0},
        GoodLine{"host offer showMessage off", Kind::HOST_OFFER, 0},
        GoodLine{"host autoclose 2.5", Kind::HOST_AUTOCLOSE, 0},
        GoodLine{"host autoclose off", Kind::HOST_AUTOCLOSE, 0}, GoodLine{"print house", Kind::PRINT_HOUSE, 0},
        GoodLine{"print node @", Kind::PRINT_NODE, 1}, GoodLine{"print tree @@/#1115", Kind::PRINT_TREE, 1},
        GoodLine{"print setting exp", Kind::PRINT_SETTING, 0}, GoodLine{"print textures", Kind::PRINT_TEXTURES, 0},
        GoodLine{"snapshot out/street.png", Kind::SNAPSHOT, 0}));

// `error` is a fragment looked for anywhere in the message, so a row pins the telling words and
// leaves the rest of the wording free.
struct BadLine {
    const char* line;
    const char* error;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class BadScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, GivesAClearError) {
    // The 7 is an arbitrary line number; the rows match on the message text alone.
    auto result = parseScriptLine(GetParam().line, 7);
    EXPECT_FALSE(result.command.has_value());
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << GetParam().line << " gave: " << result.error;
}

// Several rows sit right at a limit: sizes 0 and 8193 are one step outside 1 to 8192, and house 6
// falls between the valid 5 and 7. Others check that too many words are refused as well as too
// few, as in "tap 10 20 30" and "start now".
INSTANTIATE_TEST_SUITE_P(
    Table, BadScriptLine,
    testing::Values(
        BadLine{"tapp 1 2", "unknown command \"tapp\""}, BadLine{"wait", "expected \"wait S\""},
        BadLine{"wait -1", "0 or more"}, BadLine{"wait soon", "seconds"}, BadLine{"frames 1.5", "whole number"},
        BadLine{"size 800", "expected \"size W H\""}, BadLine{"size 0 600", "whole number from 1 to 8192"},
        BadLine{"size 800 8193", "the height must be a whole number from 1 to 8192, got \"8193\""},
        BadLine{"house 99", "house \"99\" is no house; the houses are 1, 5, 7, 10, 16,"},
        BadLine{"house 6", "is no house"}, BadLine{"house -1", "is no house"}, BadLine{"tap 10", "tap X Y"},
        BadLine{"tap 10 20 30", "tap X Y"}, BadLine{"tap @#x", "not a tag"}, BadLine{"tap @a//b", "empty path segment"},
        BadLine{"down @[-1]", "child index"}, BadLine{"drag 0 0 1 1", "drag X0 Y0 X1 Y1 S"},
        BadLine{"key home", "\"back\" or \"other\""}, BadLine{"host close", "unknown host command"},
        BadLine{"host cacheRewardDone yes 3", "DONE must be"},
        BadLine{"host offer showMessage maybe", "\"on\" or \"off\""}, BadLine{"print node page", "print node @PATH"},
        BadLine{"print size", "unknown print command"}, BadLine{"print textures now", "print textures"},
        BadLine{"setting level", "setting KEY VALUE"}, BadLine{"snapshot", "snapshot FILE"},
        BadLine{"start now", "expected \"start\""}, BadLine{"camera now", "expected \"camera\""}));

// A third outcome beside a command and an error: both stay empty. A caller therefore can't take a
// missing command for a failure and has to look at `error`.
TEST(ScriptLine, BlankAndCommentLinesAreNothing) {
    for (const char* line : {"", "   ", "# only a comment", "\t# indented comment"}) {
        auto result = parseScriptLine(line, 1);
        EXPECT_EQ(result.error, "");
        EXPECT_FALSE(result.command.has_value()) << line;
    }
}

TEST(ScriptLine, KeepsTheValuesItRead) {
    // The value runs to the end of the line, so it may contain blanks, but the comment and the
    // blank in front of it are cut off: "Snow White", not "Snow White ".
    auto setting = parseScriptLine("setting name Snow White # the princess", 1).command;
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->text, "name");
    EXPECT_EQ(setting->value, "Snow White");

    auto drag = parseScriptLine("drag 1 2 @**/page 0.5", 3).command;
    ASSERT_TRUE(drag);
    // The line number passed in comes back on the command.
    EXPECT_EQ(drag->line, 3);
    EXPECT_FLOAT_EQ(drag->points[0].x, 1);
    EXPECT_FLOAT_EQ(drag->points[0].y, 2);
    // A point given as a path has `path` set; the first point of this drag came from numbers and
    // is read through x and y.
    ASSERT_TRUE(drag->points[1].path);
    EXPECT_EQ(drag->points[1].path->text(), "@**/page");
    EXPECT_DOUBLE_EQ(drag->seconds, 0.5);

    auto reward = parseScriptLine("host cacheRewardDone false 2", 1).command;
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->flag);
    EXPECT_EQ(reward->b, 2);

    auto key = parseScriptLine("key back", 1).command;
    ASSERT_TRUE(key);
    // The key is kept as a plain number. Checking both 6 and KEY_BACK makes a renumbering of the
    // enum show up here.
    EXPECT_EQ(key->a, 6);
    EXPECT_EQ(static_cast<engine::KeyCode>(key->a), engine::KeyCode::KEY_BACK);
}

TEST(Script, SetupAfterTheStartIsAnErrorOnItsLine) {
    host::Script script = host::parseScript("seed 1\nhouse 21\nwait 1\n\nsize 800 600\n");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 5);
    EXPECT_NE(script.errors[0].message.find("before the game starts"), std::string::npos);
}

TEST(Script, ReportsEveryBadLineWithItsNumber) {
    host::Script script = host::parseScript("start\nfly away\nwait 1\nwait x\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 4);
}

TEST(Script, AMissingFileIsLineZero) {
    host::Script script = host::loadScript("/nonexistent/dir/script.txt");
    ASSERT_FALSE(script.ok());
    // Script lines count from 1, which leaves 0 free for an error that belongs to no line.
    EXPECT_EQ(script.errors[0].line, 0);
}

}  // namespace
