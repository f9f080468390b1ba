// Scenarios of the shell: the logo's hand-over to the street.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Vec2.h"
#include "engine/render/Image.h"
#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

using hosttest::containsLine;
using hosttest::runHostScript;

// Reads a scenario whole, line breaks included, by pouring the stream's buffer into a string
// stream. The name is relative to the scenarios folder beside the fixtures. A file that does not
// open gives an empty string here rather than a failure.
std::string scenario(const std::string& name) {
    std::ifstream in(std::string(TULA_TEST_FIXTURES) + "/../scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShellScenario, TheLogoHandsOverToTheStreet) {
    auto run = runHostScript(scenario("logo_to_street.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // These lines carry their times, so the two hideBanner calls at 0.000 and 1.500 count as
    // separate expectations. Each is looked up on its own; their order is not compared.
    const char* expected[] = {
        "0.000 house 1", "0.000 log ADManager:hideBanner",          "1.500 log ADManager:hideBanner",
        "1.900 house 7", "1.900 music play bgm_jiejingv2.mp3 loop", "> house 7",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(containsLine(run.out, line)) << line;
    }
    // With the times stripped, one comparison rules a line out at whatever moment it might have
    // been printed.
    const auto lines = hosttest::untimed(run.out);
    EXPECT_FALSE(containsLine(lines, "house 10"));
    EXPECT_FALSE(containsLine(lines, "host showMessage"));
    EXPECT_FALSE(containsLine(lines, "missing Default.png"));
    EXPECT_TRUE(containsLine(run.out, "> node @#1111/~Default.png none"));
    // The splash showed first, covering the window.
    bool splashShown = false;
    // Only the start of the answer is compared, so fields after the height do not matter. The
    // centre (512, 384) with a size of 1024 x 768 is the full window.
    for (const std::string& line : run.out) {
        splashShown =
            splashShown || line.rfind("> node @#1111/~Default.png visible=1 x=512 y=384 w=1024 h=768", 0) == 0;
    }
    EXPECT_TRUE(splashShown);
}

// The world position a `print node` answer gives.
engine::Vec2 printedPosition(const std::string& answer) {
    // Needs an answer that holds " x=", since the search result is used unchecked. For example
    // "visible=1 x=512 y=384" gives (512, 384).
    engine::Vec2 p;
    std::sscanf(answer.c_str() + answer.find(" x="), " x=%f y=%f", &p.x, &p.y);
    return p;
}

TEST(ShellScenario, TheSlicingBackgroundShowsItsFireflies) {
    testsupport::TempDir dir;
    std::string script = std::string(TULA_TEST_FIXTURES) + "/../scenarios/slicing_background.txt";
    auto run = hosttest::runHost("--headless --script '" + script + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<engine::Vec2> fireflies;
    for (const std::string& line : run.out) {
        if (line.rfind("> node @#1110/#1/", 0) == 0) {
            EXPECT_NE(line.find("visible=1"), std::string::npos) << line;
            fireflies.push_back(printedPosition(line));
        }
    }
    ASSERT_EQ(fireflies.size(), 3u);
    std::ifstream in(dir.path() + "/slicing-background.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The new image starts with one reference and the RefPtr takes another; this release leaves
    // the RefPtr as the only owner.
    image->release();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    ASSERT_EQ(image->getHeight(), 768);
    // Each firefly's brown body shows over the pale sky of the forest.
    for (const engine::Vec2& firefly : fireflies) {
        // Node positions count up from the bottom and image rows down from the top, hence 768
        // minus y. A firefly at y = 300 is sampled at row 466, two pixels above its position.
        const engine::Color4B body =
            image->getPixel(static_cast<int>(firefly.x), 768 - static_cast<int>(firefly.y + 2));
        EXPECT_LT(body.g, 150) << firefly.x << "," << firefly.y;
    }
    // The meadow's green along the bottom of the forest.
    const engine::Color4B meadow = image->getPixel(700, 740);
    EXPECT_GT(meadow.g, 180);
    // The lead over red keeps a white or pale pixel, which also has a high green value, from
    // passing as meadow.
    EXPECT_GT(meadow.g, meadow.r + 50);
}

}  // namespace
