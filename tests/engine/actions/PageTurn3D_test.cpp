/*
 * Runs page turns on a grid container and checks the bent mesh, its timing and how it is drawn.
 * Starting the action gives the container its grid, so the tests fetch the grid after runAction.
 * Each frame then moves the vertices, and expectCurledAt compares them with PageTurn3D::curl at
 * the expected progress. Frames last 1/60 s, so progress is the frame count over 60 times the
 * duration.
 */
#include "engine/actions/PageTurn3D.h"

#include <string>
#include <vector>

#include "engine/actions/ReverseTime.h"
#include "engine/base/Trace.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Grid3D.h"
#include "engine/scene/NodeGrid.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingRenderer.h"

namespace {

using namespace engine;

// With ten by ten cells over this page, a cell is 40 wide and 30 high.
const Rect kPage(0, 0, 400, 300);

class PageTurnTest : public testsupport::EngineFixture {
protected:
    NodeGrid* addContainer() {
        NodeGrid* container = NodeGrid::create(kPage);
        container->setPosition(100, 50);
        scene->addChild(container);
        return container;
    }
    // Every vertex equals the curl of its flat place at progress t.
    static void expectCurledAt(const Grid3D* grid, float t) {
        // Both loops include the upper bound, as a grid has one more vertex than cells in each
        // direction.
        for (int row = 0; row <= grid->getRows(); ++row) {
            for (int column = 0; column <= grid->getColumns(); ++column) {
                const GridVertex& v = grid->getVertex(column, row);
                // The curl starts from the flat place kept in original, not from the last bent
                // one, so the result depends on t alone and not on the frames before.
                GridVertex expected = PageTurn3D::curl(v.original, t, grid->getRect());
                ASSERT_FLOAT_EQ(v.x, expected.x) << column << "," << row << " t " << t;
                ASSERT_FLOAT_EQ(v.y, expected.y) << column << "," << row << " t " << t;
                ASSERT_FLOAT_EQ(v.z, expected.z) << column << "," << row << " t " << t;
            }
        }
    }
};

TEST_F(PageTurnTest, GivesTheContainerAnActiveTenByTenGridOverItsRect) {
    NodeGrid* container = addContainer();
    EXPECT_EQ(container->getGrid(), nullptr);
    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    Grid3D* grid = container->getGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isActive());
    EXPECT_EQ(grid->getColumns(), 10);
    EXPECT_EQ(grid->getRows(), 10);
    // 11 * 11 vertices, and 10 * 10 cells of two triangles with three indices each.
    EXPECT_EQ(grid->getMesh().vertices.size(), 121u);
    EXPECT_EQ(grid->getMesh().indices.size(), 600u);
    EXPECT_EQ(grid->getVertex(0, 0).original, Vec2(0, 0));
    EXPECT_EQ(grid->getVertex(10, 10).original, Vec2(400, 300));
    // Column 3 * 40 = 120 and row 7 * 30 = 210.
    EXPECT_EQ(grid->getVertex(3, 7).original, Vec2(120, 210));
    EXPECT_TRUE(grid->isFlat());
}

TEST_F(PageTurnTest, WithoutARectTheGridCoversTheWindowWhereverTheContainerStands) {
    NodeGrid* container = NodeGrid::create();
    container->setPosition(100, 50);
    container->setScale(2);
    scene->addChild(container);
    Size window = director->getWinSize();
    // The window in the container's own coordinates: its corner is (0 - 100) / 2 = -50 and (0 -
    // 50) / 2 = -25, and scale 2 halves its size.
    Rect expected(-50, -25, window.width / 2, window.height / 2);
    EXPECT_EQ(container->getGridRect(), expected);
    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    EXPECT_EQ(container->getGrid()->getRect(), expected);
    EXPECT_EQ(container->getGrid()->getVertex(10, 10).original, Vec2(window.width / 2 - 50, window.height / 2 - 25));
}

TEST_F(PageTurnTest, TurnsOverInExactlyItsDurationAndStaysTurned) {
    NodeGrid* container = addContainer();
    container->runAction(PageTurn3D::create(2, Size(10, 10)));
    Grid3D* grid = container->getGrid();
    frames(60);
    expectCurledAt(grid, 0.5f);
    // Frame 119 of 120: the action must still be running one frame before its end.
    frames(59);
    EXPECT_EQ(container->getNumberOfRunningActions(), 1u);
    expectCurledAt(grid, 119.0f / 120.0f);
    frames(1);
    EXPECT_EQ(container->getNumberOfRunningActions(), 0u);
    expectCurledAt(grid, 1);
    // Turned over, the whole page lies off its area to the left, face down above it.
    for (const GridVertex& v : grid->getMesh().vertices) {
        EXPECT_LT(v.x, kPage.origin.x);
        EXPECT_GT(v.z, 0);
    }
    // The grid outlives the action: with nothing running any more, the page keeps its last shape
    // and stays active.
    frames(30);
    expectCurledAt(grid, 1);
    EXPECT_TRUE(grid->isActive());
}

TEST_F(PageTurnTest, TheBottomRightCornerLiftsFirst) {
    NodeGrid* container = addContainer();
    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    Grid3D* grid = container->getGrid();
    // Six of 60 frames is progress 0.1. Row 0 lies at y 0, the bottom, so vertex (10, 0) is the
    // bottom right corner.
    frames(6);
    EXPECT_GT(grid->getVertex(10, 0).z, 0);
    EXPECT_LT(grid->getVertex(10, 0).x, 400);
    EXPECT_EQ(grid->getVertex(10, 10).z, 0);
    EXPECT_EQ(grid->getVertex(0, 0).z, 0);
    frames(24);
    // Halfway, the right half has lifted and the left edge still lies flat.
    EXPECT_GT(grid->getVertex(10, 10).z, 0);
    EXPECT_EQ(grid->getVertex(0, 5).z, 0);
}

TEST_F(PageTurnTest, ReversedTheTurnedPageComesBackFlatInTheSameTime) {
    for (bool viaReverse : {false, true}) {
        NodeGrid* container = addContainer();
        PageTurn3D* turn = PageTurn3D::create(1, Size(10, 10));
        // The two branches give different pointer types, so one is cast to Action* to give the
        // conditional a common type.
        container->runAction(viaReverse ? static_cast<Action*>(turn->reverse()) : ReverseTime::create(turn));
        Grid3D* grid = container->getGrid();
        if (viaReverse) {
            // Shown before its first step, the page already lies turned.
            expectCurledAt(grid, 1);
        }
        frames(1);
        // Backwards, progress is one minus the elapsed share: 59/60 after the first frame, 0.5
        // after 30 and 0 after 60.
        expectCurledAt(grid, 59.0f / 60.0f);
        frames(29);
        expectCurledAt(grid, 0.5f);
        frames(29);
        EXPECT_FALSE(grid->isFlat());
        frames(1);
        EXPECT_TRUE(grid->isFlat());
        EXPECT_EQ(container->getNumberOfRunningActions(), 0u);
        // The next pass starts with a new container, without the grid this one was given.
        container->removeFromParent();
    }
}

TEST_F(PageTurnTest, ReverseAndCloneKeepTheDirection) {
    PageTurn3D* turn = PageTurn3D::create(2, Size(10, 10));
    EXPECT_FALSE(turn->isBackwards());
    EXPECT_TRUE(turn->reverse()->isBackwards());
    EXPECT_TRUE(turn->reverse()->clone()->isBackwards());
    // Reversing flips the direction each time, so twice gives a forward turn again, while clone
    // keeps it as it is.
    EXPECT_FALSE(turn->reverse()->reverse()->isBackwards());
    EXPECT_DOUBLE_EQ(turn->reverse()->getDuration(), 2);
}

TEST_F(PageTurnTest, ASecondTurnReusesAFittingGridAndReplacesAnotherOne) {
    NodeGrid* container = addContainer();
    container->runAction(PageTurn3D::create(0.5, Size(10, 10)));
    Grid3D* first = container->getGrid();
    frames(30);
    container->runAction(PageTurn3D::create(0.5, Size(10, 10)));
    // Same cell count and same rect, so the grid is kept; the new rect set below no longer fits it
    // and brings another grid.
    EXPECT_EQ(container->getGrid(), first);
    frames(30);
    container->setGridRect(Rect(0, 0, 200, 100));
    container->runAction(PageTurn3D::create(0.5, Size(10, 10)));
    EXPECT_NE(container->getGrid(), first);
    EXPECT_EQ(container->getGrid()->getRect().size, Size(200, 100));
}

TEST_F(PageTurnTest, OnANodeThatIsNoGridContainerItOnlyLogs) {
    TraceCapture trace;
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(PageTurn3D::create(0.5, Size(10, 10)));
    // The action lasts 30 frames; one more shows that it ends in its time even though it has
    // nothing to bend.
    frames(31);
    EXPECT_TRUE(trace.contains("log PageTurn3D: the target is not a grid container"));
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(PageTurnTest, GridSizesAreWholeCellCountsFromOneTo255) {
    EXPECT_EQ(PageTurn3D::create(1, Size(10, 10))->getGridSize(), Size(10, 10));
    EXPECT_EQ(PageTurn3D::create(1, Size(0, -3))->getGridSize(), Size(1, 1));
    // Fractions are cut off, so 2.7 gives 2, and each side is then held between 1 and 255.
    EXPECT_EQ(PageTurn3D::create(1, Size(2.7f, 1000))->getGridSize(), Size(2, 255));
}

Sprite* whiteSprite() {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 4, 4, true);
    texture->autorelease();
    return Sprite::createWithTexture(texture);
}

TEST_F(PageTurnTest, AnActiveGridDrawsTheContentThroughItsMesh) {
    NodeGrid* container = addContainer();
    container->addChild(whiteSprite());
    testsupport::RecordingRenderer before;
    // The scene is visited directly with a recording renderer, so the calls hold just this one
    // pass.
    scene->visit(&before, AffineTransform::IDENTITY, 255);
    EXPECT_EQ(before.calls, std::vector<std::string>{"triangles"});

    container->runAction(PageTurn3D::create(1, Size(10, 10)));
    frames(30);
    testsupport::RecordingRenderer during;
    scene->visit(&during, AffineTransform::IDENTITY, 255);
    // The content is drawn between the two grid calls, which is how it ends up on the mesh.
    const std::vector<std::string> expected = {"grid", "triangles", "grid end"};
    EXPECT_EQ(during.calls, expected);
    ASSERT_EQ(during.lastMesh.vertices.size(), 121u);
    // The last of the 121 vertices is the corner (10, 10): 10 * 11 + 10 = 120.
    EXPECT_EQ(during.lastMesh.vertices[120].x, container->getGrid()->getVertex(10, 10).x);
    // The mesh stays in the container's coordinates; its position in the scene comes from the
    // transform alone.
    EXPECT_EQ(during.lastGridTransform.apply(Vec2(0, 0)), Vec2(100, 50));

    // The page is still bent here, but an inactive grid is left out of drawing and the content
    // goes straight to the renderer.
    container->getGrid()->setActive(false);
    testsupport::RecordingRenderer inactive;
    scene->visit(&inactive, AffineTransform::IDENTITY, 255);
    EXPECT_EQ(inactive.calls, std::vector<std::string>{"triangles"});
}

}  // namespace
