// Grid effects: content drawn into a picture of the target, then through a deformed mesh.
#include "engine/render/GridMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class GridRenderTest : public RenderFixture {};

// Draws its children through a mesh moved by an offset, folding its left half over when asked.
class ShiftedGrid : public Node {
public:
    Vec2 offset;
    bool fold = false;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override {
        renderer->beginGrid();
        Node::visit(renderer, parentTransform, parentOpacity);
        GridMesh mesh = GridMesh::makeRegular(Rect(0, 0, 64, 48), 4, 4);
        for (GridVertex& v : mesh.vertices) {
            v.x += offset.x;
            v.y += offset.y;
            if (fold && v.original.x < 16) {
                // The left quarter, mirrored about x = 16 and lifted towards the viewer.
                v.x = 32 - v.original.x;
                v.z = 10;
            }
        }
        renderer->endGrid(mesh, parentTransform);
    }
};

ShiftedGrid* gridWithSquares() {
    auto* grid = new ShiftedGrid();
    grid->init();
    grid->autorelease();
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    green->setPosition(44, 30);
    grid->addChild(red);
    grid->addChild(green);
    return grid;
}

TEST_F(GridRenderTest, DrawsTheCapturedContentThroughTheMovedMesh) {
    ShiftedGrid* grid = gridWithSquares();
    grid->offset = Vec2(10, 4);
    scene->addChild(grid);
    auto frame = drawFrame();
    EXPECT_EQ(at(*frame, 5, 5), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*frame, 15, 9), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(*frame, 58, 38), Color4B(0, 255, 0, 255));
    EXPECT_EQ(renderer->getFrameStats().drawCalls, 2u);  // the content's batch, then the mesh
}

TEST_F(GridRenderTest, FoldsOverlappingPartsByTheirHeight) {
    ShiftedGrid* grid = gridWithSquares();
    grid->fold = true;
    scene->addChild(grid);
    auto frame = drawFrame();
    // The red square lands mirrored at 22..32, over the second quarter; the green stays.
    EXPECT_EQ(at(*frame, 27, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(*frame, 5, 5), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*frame, 48, 35), Color4B(0, 255, 0, 255));
    EXPECT_TRUE(rendertest::matchesGolden(*frame, "grid_fold"));
}

}  // namespace
