// A scroll view drawn: its content shows only inside its window.
#include "engine/scene/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// Draws one red content layer through a smaller scroll view, first as created and then with
// clipping switched off, and compares single pixels of both frames.
class ScrollViewRenderTest : public RenderFixture {};

TEST_F(ScrollViewRenderTest, ContentShowsOnlyInsideTheWindow) {
    Node* content = LayerColor::create(Color4B(255, 0, 0, 255), 64, 48);
    ScrollView* view = ScrollView::create(Size(32, 24), content);
    view->setPosition(8, 8);
    scene->addChild(view);
    auto clipped = drawFrame();
    EXPECT_EQ(at(*clipped, 20, 20), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(*clipped, 4, 4), Color4B(0, 0, 0, 255));
    // Outside the window (8 to 40 by 8 to 32) yet inside the 64 x 48 content, so only clipping can
    // keep it black.
    EXPECT_EQ(at(*clipped, 50, 40), Color4B(0, 0, 0, 255));

    view->setClippingToBounds(false);
    auto unclipped = drawFrame();
    EXPECT_EQ(at(*unclipped, 50, 40), Color4B(255, 0, 0, 255));
}

}  // namespace
