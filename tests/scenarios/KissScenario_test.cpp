// The kiss house played through the program: the tutorial, a caught kiss, a safe kiss to the result, the street.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/HostRun.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

using hosttest::runHost;

using testsupport::countContaining;

engine::RefPtr<engine::Image> snapshot(const std::string& file) {
    engine::RefPtr<engine::Image> image = hosttest::readPicture(file);
    EXPECT_TRUE(image) << file;
    if (!image) {
        image = new engine::Image();  // an empty picture, so the pixel checks fail without a crash
        image->release();
    }
    return image;
}

// A picture pixel, y from the top as in the file.
engine::Color4B pixel(const engine::RefPtr<engine::Image>& image, int x, int y) { return image->getPixel(x, y); }

TEST(KissScenario, TheTutorialACaughtKissAndASafeKissToTheResultAndTheStreet) {
    testsupport::TempDir dir;
    const std::string script = std::string(TULA_TEST_FIXTURES) + "/../scenarios/kiss.txt";
    const auto run = runHost("--headless --trace --script '" + script + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string>& out = run.out;

    EXPECT_EQ(countContaining(out, " missing"), 0u) << "every file of the house is in the pack";
    EXPECT_EQ(countContaining(out, "effect play kissfail.mp3"), 2u) << "the tutorial's staged catch and one real";
    const double tutorialOver = 20;
    const double warned = testsupport::timeOfFirstContaining(out, "log lastrandom:", tutorialOver);
    ASSERT_GT(warned, tutorialOver);
    EXPECT_NEAR(testsupport::timeOfFirstContaining(out, "effect play kissfail.mp3", tutorialOver), warned + 2, 1e-3)
        << "the held kiss is caught when the warning ends";
    EXPECT_EQ(countContaining(out, "effect play heartfull.mp3"), 3u);
    const double won = testsupport::timeOfFirstContaining(out, "effect play win.mp3");
    ASSERT_GT(won, warned);
    EXPECT_EQ(countContaining(out, "effect play kissfail.mp3"), 2u) << "no catch under the result";
    EXPECT_GT(testsupport::timeOfFirstContaining(out, "host showChartBoostJNI"), won)
        << "the OK button asks for the interstitial";
    EXPECT_EQ(out.back(), "> house 10") << "the closed interstitial leads to the street";

    const auto kissing = snapshot(dir.path() + "/kiss-kissing.png");
    const auto caught = snapshot(dir.path() + "/kiss-caught.png");
    const auto bars = snapshot(dir.path() + "/kiss-bars.png");
    const auto idle = snapshot(dir.path() + "/kiss-rabbit.png");
    const auto tutorial = snapshot(dir.path() + "/kiss-tutorial.png");
    ASSERT_EQ(kissing->getHeight(), 768);
    // The idle princess's gown reaches here; the kissing pair leans together and leaves the grass.
    EXPECT_GT(pixel(kissing, 665, 680).g, 200);
    EXPECT_LT(pixel(caught, 665, 680).g, 200) << "caught, the pair stands apart again";
    // Caught, the prince lifts his hands to his cheeks: no blue sleeve at his side.
    EXPECT_LT(pixel(idle, 372, 518).r, 200) << "the idle prince's sleeve";
    EXPECT_GT(pixel(caught, 372, 518).r, 200);
    // The tutorial's bush lets its rabbit out (its white head above the bush) when the hand has let go in time.
    EXPECT_LT(pixel(tutorial, 130, 768 - 268).b, 230) << "no rabbit before the warning";
    EXPECT_GT(pixel(idle, 130, 768 - 268).b, 230);
    // The first bar full (red), the third still empty (white).
    EXPECT_GT(pixel(bars, 300, 53).r, 200);
    EXPECT_LT(pixel(bars, 300, 53).g, 120);
    EXPECT_GT(pixel(bars, 780, 53).g, 200);
}

}  // namespace
