// Clipping nodes through the stencil buffer: the alpha threshold, inversion and nesting, checked
// pixel by pixel against the node's own rule for where its children show.
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class ClippingRenderTest : public RenderFixture {};

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

// 8 x 4: alpha by column 0, 0, 64, 64, 128, 128, 255, 255.
Texture2D* rampTexture() {
    return rendertest::makeTexture(8, 4, [](int x, int) {
        const uint8_t alpha[8] = {0, 0, 64, 64, 128, 128, 255, 255};
        uint8_t a = alpha[x];
        // Colour equal to alpha is white in premultiplied form.
        return Color4B(a, a, a, a);
    });
}

// Builds a clipper whose 48 x 32 stencil covers window x 8..56 and y 8..40, each column of the
// ramp 6 pixels wide. The red content covers the whole 64 x 48 window, so the stencil alone
// decides where red appears, outside its quad too when inverted.
ClippingNode* redThroughRamp(float threshold, bool inverted) {
    Sprite* stencil = Sprite::createWithTexture(rampTexture());
    stencil->setScale(6, 8);  // 48 x 32 points centred on the clipper
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setPosition(32, 24);
    clipper->setAlphaThreshold(threshold);
    clipper->setInverted(inverted);
    LayerColor* content = LayerColor::create(kRed, 64, 48);
    content->setPosition(-32, -24);
    clipper->addChild(content);
    return clipper;
}

TEST_F(ClippingRenderTest, ShowsChildrenWhereTheStencilPassesItsAlphaThreshold) {
    struct Case {
        float threshold;
        bool inverted;
    };
    // The ramp's alphas are 0, 0.25, 0.5 and 1. Within the stencil's quad, 0.01 therefore passes
    // from x = 20, 0.3 from x = 32 and 0.6 from x = 44.
    const Case cases[] = {{0.01f, false}, {0.3f, false}, {0.6f, false}, {0.01f, true}, {0.6f, true}};
    for (const Case& c : cases) {
        ClippingNode* clipper = redThroughRamp(c.threshold, c.inverted);
        scene->addChild(clipper);
        auto frame = drawFrame();
        int wrong = 0, shown = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The expected result comes from the node's own test at the pixel's centre, so
                // drawing and hit testing are held to the same rule.
                bool expected = clipper->isShownAt(Vec2(x + 0.5f, y + 0.5f));
                shown += expected ? 1 : 0;
                wrong += rendertest::near(at(*frame, x, y), expected ? kRed : kBlack) ? 0 : 1;
            }
        }
        // If the node's rule said nothing shows, an all-black frame would match it; this keeps
        // such a case from passing.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(wrong, 0) << "threshold " << c.threshold << (c.inverted ? " inverted" : "");
        // The next case must be drawn without this clipper's red beneath it.
        clipper->removeFromParent();
    }
}

TEST_F(ClippingRenderTest, AThresholdOfOneMarksEveryDrawnPixelOfTheStencil) {
    // Pixel x = 10 falls in the ramp's first column, where alpha is 0. Any threshold used above
    // would hide it, but a threshold of 1 lets it through.
    scene->addChild(redThroughRamp(1, false));
    auto frame = drawFrame();
    // The stencil quad covers 8..56 x 8..40, its clear columns too.
    EXPECT_TRUE(rendertest::near(at(*frame, 10, 20), kRed)) << at(*frame, 10, 20);
    EXPECT_TRUE(rendertest::near(at(*frame, 54, 38), kRed)) << at(*frame, 54, 38);
    EXPECT_TRUE(rendertest::near(at(*frame, 5, 20), kBlack)) << at(*frame, 5, 20);
}

TEST_F(ClippingRenderTest, NestedClipsShowOnlyWhereBothPass) {
    ClippingNode* outer = redThroughRamp(0.3f, false);  // passes x >= 32
    Node* square = LayerColor::create(Color4B(255, 255, 255, 255), 24, 24);
    square->setPosition(-24, -12);  // covers x 8..32 of the window... in the inner's space
    ClippingNode* inner = ClippingNode::create(square);
    // The inner node's origin is at window (44, 24), so the green covers x 12..76 over the full
    // height. It is larger than the square, and its visible edges come from the two clips.
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 64, 48);
    green->setPosition(-32, -24);
    inner->addChild(green);
    inner->setPosition(12, 0);  // the square covers window x 20..44, y 12..36
    outer->addChild(inner);
    scene->addChild(outer);
    auto frame = drawFrame();
    // Inside both: green over the red; inside the outer only: red; elsewhere black.
    EXPECT_TRUE(rendertest::near(at(*frame, 38, 24), Color4B(0, 255, 0, 255))) << at(*frame, 38, 24);
    // Inside the inner square but left of x = 32, where the outer ramp's alpha fails 0.3: the
    // inner stencil must not show what the outer one hides.
    EXPECT_TRUE(rendertest::near(at(*frame, 26, 24), kBlack)) << at(*frame, 26, 24);
    EXPECT_TRUE(rendertest::near(at(*frame, 50, 24), kRed)) << at(*frame, 50, 24);
    EXPECT_TRUE(rendertest::near(at(*frame, 38, 38), kRed)) << at(*frame, 38, 38);
    EXPECT_TRUE(rendertest::matchesGolden(*frame, "nested_clips"));
}

TEST_F(ClippingRenderTest, LeavesNothingClippedAfterTheClippingNode) {
    // The layer added next lies at 0..8, outside the stencil's quad, so a stencil test left
    // switched on would hide it.
    scene->addChild(redThroughRamp(0.6f, false));
    LayerColor* after = LayerColor::create(Color4B(0, 0, 255, 255), 8, 8);
    scene->addChild(after);
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 4, 4), Color4B(0, 0, 255, 255))) << at(*frame, 4, 4);
}

TEST_F(ClippingRenderTest, ClipsInsideARenderTextureAsOnScreen) {
    ClippingNode* clipper = redThroughRamp(0.3f, false);
    scene->addChild(clipper);
    auto frame = drawFrame();
    RenderTexture* target = RenderTexture::create(64, 48);
    // Opaque black matches the background of the window's frame, which the byte-for-byte
    // comparison below needs.
    target->beginWithClear(0, 0, 0, 1);
    target->drawNode(clipper);
    target->end();
    Image* picture = target->newImage();
    EXPECT_EQ(picture->data(), frame->data());
}

}  // namespace
