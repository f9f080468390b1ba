/*
 * Checks a node that shows its children only where a stencil node lets them through. The tests
 * look at it from three sides: its settings and its hold on the stencil, the point query
 * isShownAt, and the order of calls a recording renderer receives during a visit. They share one
 * small picture whose alpha steps from clear to opaque, so a change of threshold moves the edge of
 * what is shown.
 */
#include "engine/scene/ClippingNode.h"

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingRenderer.h"

namespace {

using namespace engine;

// A 4 x 2 picture: the left half clear, the right half at half and full alpha.
Sprite* halfClearSprite() {
    // Starts as opaque white, then only the alpha byte is replaced: the columns get 0, 0, 128 and
    // 255 in both rows.
    std::vector<uint8_t> pixels(4 * 2 * 4, 255);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t alpha = x < 2 ? 0 : (x == 2 ? 128 : 255);
            pixels[static_cast<size_t>((y * 4 + x) * 4 + 3)] = alpha;
        }
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 4, 2, false);
    texture->autorelease();
    return Sprite::createWithTexture(texture);
}

class ClippingNodeTest : public testsupport::EngineFixture {};

TEST_F(ClippingNodeTest, KeepsItsConfiguration) {
    ClippingNode* clipper = ClippingNode::create();
    EXPECT_EQ(clipper->getStencil(), nullptr);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 1.0f);
    EXPECT_FALSE(clipper->isInverted());
    clipper->setAlphaThreshold(0.01f);
    clipper->setInverted(true);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.01f);
    EXPECT_TRUE(clipper->isInverted());
    // Values outside 0..1 are clamped, not refused: 3 becomes 1 and -1 becomes 0.
    clipper->setAlphaThreshold(3);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 1.0f);
    clipper->setAlphaThreshold(-1);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.0f);
}

TEST_F(ClippingNodeTest, OwnsItsStencilAndRunsItWithoutMakingItAChild) {
    Sprite* first = halfClearSprite();
    // The test's own reference keeps the sprite alive for the checks made after the clipper has
    // dropped it; the release at the end balances it.
    first->retain();
    unsigned before = first->getReferenceCount();
    ClippingNode* clipper = ClippingNode::create(first);
    EXPECT_EQ(first->getReferenceCount(), before + 1);
    EXPECT_EQ(clipper->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);

    scene->addChild(clipper);
    frames(1);
    EXPECT_TRUE(first->isRunning());
    Sprite* second = halfClearSprite();
    // The count is read again just before the swap, so the comparison measures what setStencil
    // gives up and nothing that happened during the frame.
    unsigned held = first->getReferenceCount();
    clipper->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    // The stencil isn't a child, so the clipper has to pass on its own exit; otherwise the stencil
    // would be left running.
    clipper->removeFromParent();
    EXPECT_FALSE(second->isRunning());
    first->release();
}

TEST_F(ClippingNodeTest, ShowsChildrenWhereTheStencilPassesTheAlphaTest) {
    struct Case {
        float x;  // world x across the stencil 400..440
        float threshold;
        bool inverted;
        bool shown;
    };
    // The picture covers x 400..440 in columns 10 wide: alpha 0 up to 420, about 0.5 up to 430,
    // then 1. At x 425 a threshold of 0.01 passes and 0.6 fails. Outside, at 470, only an inverted
    // clipper shows anything. Threshold 1 is no plain comparison: 425 is shown although 0.5 is
    // below 1, while the clear 405 stays hidden.
    const Case cases[] = {
        {405, 0.01f, false, false}, {425, 0.01f, false, true}, {435, 0.01f, false, true}, {425, 0.6f, false, false},
        {435, 0.6f, false, true},   {405, 0.01f, true, true},  {435, 0.01f, true, false}, {470, 0.01f, false, false},
        {470, 0.01f, true, true},   {405, 1.0f, false, false}, {425, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        Sprite* stencil = halfClearSprite();
        stencil->setScale(10);  // 40 x 20 points centred on the clipper's origin
        ClippingNode* clipper = ClippingNode::create(stencil);
        clipper->setPosition(420, 300);
        clipper->setAlphaThreshold(c.threshold);
        clipper->setInverted(c.inverted);
        scene->addChild(clipper);
        // y 305 lies inside the stencil, which spans 290..310, so x alone decides the result.
        EXPECT_EQ(clipper->isShownAt(Vec2(c.x, 305)), c.shown)
            << c.x << " threshold " << c.threshold << " inverted " << c.inverted;
        clipper->removeFromParent();
    }
}

TEST_F(ClippingNodeTest, HandsTheRendererTheStencilThenTheClippedContent) {
    ClippingNode* clipper = ClippingNode::create(halfClearSprite());
    clipper->setAlphaThreshold(0.25f);
    clipper->setInverted(true);
    clipper->addChild(halfClearSprite());
    clipper->addChild(halfClearSprite());
    scene->addChild(clipper);
    testsupport::RecordingRenderer renderer;
    scene->visit(&renderer, AffineTransform::IDENTITY, 255);
    // The first "triangles" is the stencil, drawn between the opening call and "clip content"; the
    // next two are the children. The closing call must come after the last child.
    const std::vector<std::string> expected = {"clip 0.25 inverted", "triangles", "clip content",
                                               "triangles",          "triangles", "clip end"};
    EXPECT_EQ(renderer.calls, expected);
}

TEST_F(ClippingNodeTest, WithoutAStencilShowsAllWhenInvertedAndNothingOtherwise) {
    ClippingNode* clipper = ClippingNode::create();
    clipper->addChild(halfClearSprite());
    scene->addChild(clipper);
    testsupport::RecordingRenderer plain;
    scene->visit(&plain, AffineTransform::IDENTITY, 255);
    EXPECT_TRUE(plain.calls.empty());
    clipper->setInverted(true);
    testsupport::RecordingRenderer inverted;
    scene->visit(&inverted, AffineTransform::IDENTITY, 255);
    // Without a stencil there is nothing to clip against, so the child is drawn with no clip calls
    // around it.
    EXPECT_EQ(inverted.calls, std::vector<std::string>{"triangles"});
}

}  // namespace
