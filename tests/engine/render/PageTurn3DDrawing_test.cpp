// The page turn drawn: the grid container's content curls away from the bottom-right corner.
#include "engine/actions/PageTurn3D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NodeGrid.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class PageTurnRenderTest : public RenderFixture {
protected:
    // A container covering the 64 x 48 window, holding a red page over all of it.
    NodeGrid* addRedPage() {
        NodeGrid* container = NodeGrid::create();
        container->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 48));
        scene->addChild(container);
        return container;
    }
};

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

TEST_F(PageTurnRenderTest, ThePageCurlsAwayAndIsGoneOnceTurned) {
    NodeGrid* container = addRedPage();
    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    auto start = drawFrame();
    EXPECT_EQ(at(*start, 62, 1), kRed);
    EXPECT_EQ(at(*start, 32, 24), kRed);

    frames(28);
    auto halfway = drawFrame();
    // The bottom-right corner has lifted off; the top-left still lies as it was.
    EXPECT_EQ(at(*halfway, 62, 1), kBlack);
    EXPECT_EQ(at(*halfway, 2, 46), kRed);

    frames(29);
    auto turned = drawFrame();
    for (Vec2 p : {Vec2(2, 46), Vec2(32, 24), Vec2(62, 1)}) {
        EXPECT_EQ(at(*turned, static_cast<int>(p.x), static_cast<int>(p.y)), kBlack) << p.x << "," << p.y;
    }
}

TEST_F(PageTurnRenderTest, TheReversedTurnBringsThePageBack) {
    NodeGrid* container = addRedPage();
    container->runAction(PageTurn3D::create(0.5, Size(10, 10))->reverse());
    auto start = drawFrame();
    EXPECT_EQ(at(*start, 32, 24), kBlack);
    frames(29);
    auto back = drawFrame();
    for (Vec2 p : {Vec2(2, 46), Vec2(32, 24), Vec2(62, 1)}) {
        EXPECT_EQ(at(*back, static_cast<int>(p.x), static_cast<int>(p.y)), kRed) << p.x << "," << p.y;
    }
}

TEST_F(PageTurnRenderTest, MatchesTheGoldenPageHalfwayThrough) {
    // A white page with a red band along its left edge, so the fold shows which side is which.
    NodeGrid* container = NodeGrid::create();
    container->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 64, 48));
    container->addChild(LayerColor::create(kRed, 8, 48));
    scene->addChild(container);
    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    frames(29);
    auto half = drawFrame();
    EXPECT_EQ(at(*half, 4, 40), kRed);  // the left edge lies flat still
    EXPECT_TRUE(rendertest::matchesGolden(*half, "page_turn"));
}

}  // namespace
