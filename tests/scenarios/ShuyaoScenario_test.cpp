// The corset houses played through the program: the corset without its finished cords, ten laces with one wrong
// drop, the decoration, the photo, the result.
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

bool sameColour(const engine::Color4B& a, const engine::Color4B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ShuyaoScenario, TenLacesTheDecorationThePhotoAndTheResult) {
    testsupport::TempDir dir;
    const std::string script = std::string(TULA_TEST_FIXTURES) + "/../scenarios/shuyao.txt";
    const auto run = runHost("--headless --trace --script '" + script + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string>& out = run.out;

    EXPECT_EQ(countContaining(out, " missing"), 0u) << "every file of both houses is in the pack";
    EXPECT_EQ(countContaining(out, "effect play correct.mp3"), 10u);
    EXPECT_EQ(countContaining(out, "effect play wrong.mp3"), 1u);
    EXPECT_EQ(countContaining(out, "effect play praise4.mp3"), 1u);
    EXPECT_EQ(countContaining(out, "> house 20"), 1u) << "the decoration follows the tenth lace";
    EXPECT_GE(countContaining(out, "effect play buttonclothes.mp3"), 4u) << "one item of each box";
    EXPECT_EQ(countContaining(out, "effect play paizhao_shuyao.mp3"), 1u);
    EXPECT_EQ(countContaining(out, "effect play camera.mp3"), 1u);

    const auto chosen = snapshot(dir.path() + "/shuyao-chosen.png");
    const auto laced = snapshot(dir.path() + "/shuyao-laced.png");
    // Where a finished cord of each side crosses the middle eyelet rows: the corset's own colour while the
    // ropes still hang, a gold cord once laced.
    const auto gold = [](const engine::Color4B& c) { return c.r > 180 && c.g > 140 && c.b < 120; };
    EXPECT_FALSE(gold(chosen->getPixel(512, 298))) << "no finished cord shows before the lacing";
    EXPECT_TRUE(gold(laced->getPixel(512, 298))) << "the finish shows the cords";
    const auto decorated = snapshot(dir.path() + "/shuyao-decorated.png");
    const auto result = snapshot(dir.path() + "/shuyao-result.png");
    // A finished cord crosses the corset's middle between the first eyelets (gold).
    const engine::Color4B cord = laced->getPixel(512, 202);
    EXPECT_GT(cord.r, 180) << "cord";
    EXPECT_GT(cord.g, 140) << "cord";
    EXPECT_LT(cord.b, 120) << "cord";
    // The pattern's picture is larger than the corset: beside the corset's top the backdrop shows through.
    // (Stripes cover part of any patch of the pattern's picture this size.)
    for (int x = 424; x <= 444; x += 2)
        for (int y = 172; y <= 192; y += 2)
            EXPECT_TRUE(sameColour(decorated->getPixel(x, y), decorated->getPixel(300, 178))) << x << "," << y;
    // Inside the corset the pattern's white stripes show.
    int stripes = 0;
    for (int x = 470; x <= 554; x += 2)
        for (int y = 250; y <= 330; y += 2) {
            const engine::Color4B c = decorated->getPixel(x, y);
            stripes += c.r > 235 && c.g > 235 && c.b > 235 ? 1 : 0;
        }
    EXPECT_GT(stripes, 20) << "the pattern shows on the corset";
    // The corset was recoloured: its middle no longer shows the laced corset's colour.
    EXPECT_FALSE(sameColour(decorated->getPixel(498, 320), laced->getPixel(498, 320)));
    // The result panel darkens the house.
    EXPECT_LT(result->getPixel(300, 178).r, decorated->getPixel(300, 178).r);
}

}  // namespace
