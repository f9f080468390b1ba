// `print anim`, `print slots` and `print particles` through the program, on the houses' own figures
// and effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/HostRun.h"

namespace {

using hosttest::runHostScript;

// The answers of print commands, in order.
std::vector<std::string> answers(const hosttest::HostRun& run) {
    std::vector<std::string> lines;
    std::copy_if(run.out.begin(), run.out.end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.rfind("> ", 0) == 0; });
    return lines;
}

// The text of a line after "key=", up to the next space.
std::string field(const std::string& line, const std::string& key) {
    size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) {
        return "";
    }
    at += key.size() + 2;
    return line.substr(at, line.find(' ', at) - at);
}

// The kiss house's tutorial bush plays "daiji" once with five one-shots and a looping "daiji"
// queued behind it; 11 s after it starts (at 9 s) the loop takes over, and a frame later the
// tutorial ends and the bush goes.
TEST(ScenarioPrints, AnimShowsWhatATrackPlaysAndWhatIsQueuedBehindIt) {
    const std::string bush = "@#1112/kiss/donghua1/[1]";
    auto run = runHostScript("seed 5\nhouse 28\nstart\nwait 10.5\nprint anim " + bush + "\nwait 9.483\nprint anim " +
                             bush + "\nframes 1\nprint anim " + bush + "\nprint anim @#1112/kiss\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> expected{
        "> anim " + bush + " skin=default",
        "> track 0 daiji time=1.500 loop=0 done=0",
        "> queued 0 qianzhao loop=0",
        "> queued 0 ganrao_shibaituzi loop=0",
        "> queued 0 daiji loop=0",
        "> queued 0 qianzhao loop=0",
        "> queued 0 ganrao_chenggongtuzi loop=0",
        "> queued 0 daiji loop=1",
        "> anim " + bush + " skin=default",
        "> track 0 ganrao_chenggongtuzi time=1.483 loop=0 done=0",
        "> queued 0 daiji loop=1",
        "> anim " + bush + " skin=default",
        "> track 0 daiji time=0.000 loop=1 done=0",
        "> anim @#1112/kiss none",
    };
    EXPECT_EQ(answers(run), expected);
}

// The first dwarf of the decoration, its two marks filled: 0.3 s after the fit it poses once for
// the photo with a looping idle queued behind it, and the idle takes over when the pose ends.
TEST(ScenarioPrints, ADecoratedDwarfPosesOnceThenIdlesInALoop) {
    const std::string dwarf = "@#1112/airen2/[3]";
    auto run = runHostScript(
        "seed 3\nhouse 26\nstart\nwait 14\n"
        "drag @#1111/**/~coat1_yijia.png 69 330 0.4\nwait 1.2\ndrag @#1111/**/~coat2_yijia.png 206 330 0.4\nwait 1.2\n"
        "drag @#1111/**/~pants3_yijia.png 360 325 0.4\nwait 1.2\ndrag @#1111/**/~coat4_yijia.png 501 328 0.4\nwait "
        "1.2\n"
        "drag @#1111/**/~pants5_yijia.png 649 327 0.4\nwait 1.2\ndrag @#1111/**/~coat6_yijia.png 793 328 0.4\nwait "
        "1.2\n"
        "drag @#1111/**/~pants7_yijia.png 922 328 0.4\nwait 2.2\ntap @#1113/~anniu2.png\nwait 5.5\nprint house\n"
        "drag 517 270 273 377 0.4\nwait 0.8\ndrag 601 332 173 289 0.4\nwait 0.8\n"
        "print anim " +
        dwarf + "\nwait 1\nprint anim " + dwarf + "\nwait 3\nprint anim " + dwarf + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> expected{
        "> house 27",
        "> anim " + dwarf + " skin=default",
        "> track 0 paizhao time=0.500 loop=0 done=0",
        "> queued 0 daiji loop=1",
        "> anim " + dwarf + " skin=default",
        "> track 0 daiji time=0.300 loop=1 done=0",
        "> anim " + dwarf + " skin=default",
        "> track 0 daiji time=3.300 loop=1 done=0",
    };
    std::vector<std::string> lines = answers(run);
    EXPECT_EQ(lines, expected);
}

// The spa's princess wears skin "pifu1"; the third hairstyle on the shelf dresses both hair
// slots from skin "pifu4" while the skin itself stays.
TEST(ScenarioPrints, AHairstyleDressesBothHairSlots) {
    const std::string princess = "@#1112/spa/[0]";
    auto run = runHostScript(
        "seed 3\nhouse 25\nstart\nwait 12\n"
        "drag @**/bottle1_spa 512 560 0.5\nwait 2\n"
        "drag 450 556 580 556 2.2\nwait 2.6\n"
        "drag @#1112/spa/pentou_spa 540 540 10\nwait 2.6\n"
        "drag @#1112/spa/chuifengji_spa 700 480 4.5\nwait 3\n"
        "print slots " +
        princess + "\ntap @**/list_hair3_spa\nwait 1\nprint anim " + princess + "\nprint slots " + princess + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = answers(run);
    ASSERT_EQ(lines.size(), 18u);
    auto slots = [](const std::string& skin) {
        return std::vector<std::string>{
            "> slot _chushihair_spa attachment=SPA__chushihair_spa_" + skin + " alpha=255",
            "> slot shenti_spa attachment=SPA_shenti_spa alpha=255",
            "> slot chushihair_spa attachment=SPA_chushihair_spa_" + skin + " alpha=255",
            "> slot shui1 attachment=SPA_shui1 alpha=0",
            "> slot shui2 attachment=SPA_shui2 alpha=0",
            "> slot shui3 attachment=SPA_shui3 alpha=0",
            "> slot shui4 attachment=SPA_shui4 alpha=0",
            "> slot shui5 attachment=SPA_shui5 alpha=0",
        };
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), slots("pifu1"));
    EXPECT_EQ(lines[8], "> anim " + princess + " skin=pifu1");
    EXPECT_EQ(lines[9].rfind("> track 0 ", 0), 0u) << lines[9];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()), slots("pifu4"));
}

// The archery's witch fades in over 0.5 s from about 1.5 s: her slots' alpha follows her opacity.
TEST(ScenarioPrints, SlotAlphaFollowsTheFigureThroughAFade) {
    const std::string witch = "@#1112/danvwu/[0]";
    std::string script = "seed 5\nhouse 22\nstart\nwait 1.5\n";
    for (int step = 0; step < 4; ++step) {
        script += "frames 8\nprint slots " + witch + "\nprint node " + witch + "\n";
    }
    auto run = runHostScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = answers(run);
    ASSERT_EQ(lines.size(), 12u);
    int last = 0;
    for (size_t at = 0; at < lines.size(); at += 3) {
        const std::string opacity = field(lines[at + 2], "opacity");
        EXPECT_EQ(lines[at], "> slot witch attachment=nvwu_witch alpha=" + opacity);
        EXPECT_EQ(lines[at + 1], "> slot hitbox attachment=hitbox alpha=" + opacity);
        EXPECT_GT(std::stoi(opacity), last);
        last = std::stoi(opacity);
    }
    EXPECT_LT(std::stoi(field(lines[0], "alpha")), 255);
    EXPECT_EQ(last, 255);
}

// The tangram's fireworks: five effects, each one rising while it emits and dying out to 0.
TEST(ScenarioPrints, FireworksRiseAndFallToNothing) {
    std::string script =
        "seed 5\nhouse 17\nstart\nwait 2\ntap @#1112/**/anniu_rotate_pintu\n"
        "drag 829 365 173 330 0.4\nwait 0.3\ndrag 839 350 173 600 0.4\nwait 0.3\n"
        "drag 789 270 263 330 0.4\nwait 0.3\ndrag 824 260 263 510 0.4\nwait 0.3\n"
        "drag 829 300 443 240 0.4\nwait 0.3\ndrag 784 250 353 420 0.4\nwait 0.3\n"
        "drag 854 330 623 600 0.4\nwait 0.3\ndrag 824 250 443 510 0.4\nwait 0.3\n"
        "drag 824 250 443 600 0.4\nwait 0.3\ndrag 824 250 533 330 0.4\nwait 0.3\ntap @#1112/**/anniu_rotate_pintu\n"
        "drag 869 295 623 240 0.4\nwait 0.3\ndrag 864 250 173 150 0.4\nwait 0.3\n"
        "drag 864 250 263 600 0.4\nwait 0.3\ndrag 864 250 353 150 0.4\n"
        "print particles @#1112\n";
    for (int step = 0; step < 60; ++step) {
        script += "frames 6\nprint particles @#1112\n";
    }
    script += "print particles @#1112/pintu/anniu_rotate_pintu\nprint particles @nowhere\n";
    auto run = runHostScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = answers(run);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "> particles @#1112/pintu/anniu_rotate_pintu none");
    EXPECT_EQ(lines.back(), "> particles @nowhere none");
    lines.resize(lines.size() - 2);

    // Each firework by its place: the counts it showed, in order, and whether it emitted.
    std::map<std::string, std::vector<int>> counts;
    std::map<std::string, bool> emitted;
    for (const std::string& line : lines) {
        if (line == "> particles @#1112 none") {
            continue;
        }
        ASSERT_EQ(field(line, "file"), "firework.plist") << line;
        const std::string place = field(line, "x") + "," + field(line, "y");
        counts[place].push_back(std::stoi(field(line, "live")));
        emitted[place] = emitted[place] || field(line, "active") == "1";
    }
    EXPECT_EQ(lines.front(), "> particles @#1112 none");
    ASSERT_EQ(counts.size(), 5u);
    // The first one at the layout root's centre, which sits 64 points right of the window's.
    EXPECT_EQ(counts.count("576,384"), 1u);
    for (const auto& [place, seen] : counts) {
        auto peak = std::max_element(seen.begin(), seen.end());
        EXPECT_GT(*peak, seen.front()) << place;
        EXPECT_TRUE(std::is_sorted(seen.begin(), peak + 1)) << place;
        EXPECT_TRUE(std::is_sorted(peak, seen.end(), std::greater<int>())) << place;
        EXPECT_EQ(seen.back(), 0) << place;
        EXPECT_TRUE(emitted[place]) << place;
    }
}

TEST(ScenarioPrints, TyposInTheNewPrintsAreBadLines) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start\nprint anims @\n", "line 2: unknown print command \"anims\""},
        {"start\nprint slots\n", "line 2: wrong arguments: expected \"print slots @PATH\""},
        {"start\nprint particles here\n", "line 2: wrong arguments: expected \"print particles @PATH\""},
        {"start\nprint anim @a @b\n", "line 2: wrong arguments: expected \"print anim @PATH\""},
        {"start\nprint anim @a//b\n", "line 2: bad node path \"@a//b\""},
    };
    for (const Case& c : cases) {
        auto run = runHostScript(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_TRUE(run.out.empty()) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " gave: " << run.err;
    }
}

// A change of house lets go of the old house's pictures: on the street after the table house the
// texture cache holds what it holds on a street the game started on.
TEST(ScenarioPrints, TexturesAfterAChangeOfHouseAreThoseOfTheNewHouseAlone) {
    auto fromTable =
        answers(runHostScript("house 23\nstart\nwait 2.5\nprint textures\nkey back\nwait 4\nprint house\n"
                              "print textures\n"));
    auto fresh = answers(runHostScript("house 10\nstart\nwait 2\nprint textures\n"));
    ASSERT_EQ(fromTable.size(), 3u);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fromTable[1], "> house 10");
    // The photo panel's pictures, read at start-up, are regions of its kept page: a change of house
    // lets go of the regions alone, so only the count of textures may differ.
    EXPECT_EQ(field(fromTable[2], "pages"), field(fresh[0], "pages"));
    EXPECT_EQ(field(fromTable[2], "bytes"), field(fresh[0], "bytes"));
    EXPECT_GT(std::stoll(field(fromTable[0], "bytes")), std::stoll(field(fromTable[2], "bytes")));
    EXPECT_EQ(field(fresh[0], "pages"), "3") << "the shell's page, the photo panel's and the street's";
}

}  // namespace
