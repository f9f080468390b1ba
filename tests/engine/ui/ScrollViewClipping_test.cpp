/*
 * Draws a scroll view with one sprite inside into a recording renderer and compares the list of
 * calls, first with clipping as created and then with it switched off. No pixels are looked at:
 * what counts is that the content's draw call falls between the clip calls.
 */
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingRenderer.h"

namespace {

using namespace engine;

class ScrollViewClippingTest : public testsupport::EngineFixture {};

TEST_F(ScrollViewClippingTest, AClippingViewShowsItsContentOnlyInsideItsWindow) {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 4, 4, true);
    texture->autorelease();
    Node* content = Node::create();
    content->addChild(Sprite::createWithTexture(texture));
    ScrollView* view = ScrollView::create(Size(300, 50), content);
    scene->addChild(view);

    testsupport::RecordingRenderer clipped;
    scene->visit(&clipped, AffineTransform::IDENTITY, 255);
    // The window's rectangle marks the stencil, then the content draws against it.
    const std::vector<std::string> expected = {"clip 1", "triangles", "clip content", "triangles", "clip end"};
    EXPECT_EQ(clipped.calls, expected);

    view->setClippingToBounds(false);
    testsupport::RecordingRenderer unclipped;
    scene->visit(&unclipped, AffineTransform::IDENTITY, 255);
    // With clipping off there is no window rectangle to draw, so the one call left is the
    // sprite's.
    EXPECT_EQ(unclipped.calls, std::vector<std::string>{"triangles"});
}

}  // namespace
