// Skeleton figures drawn on the GPU and read back: textured regions and meshes, colours, blends.
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class SkeletonRenderTest : public RenderFixture {
protected:
    // The pack's test figure with its root at (64, 10) of a 128 x 160 window.
    SkeletonNode* figure() {
        setWindow(128, 160);
        const std::string pack = std::string(TULA_SOURCE_ASSETS) + "/skeletons/";
        SkeletonNode* node =
            SkeletonNode::createWithFile(pack + "skeleton_test.json", pack + "skeleton_test.atlas");
        node->setPosition(64, 10);
        scene->addChild(node);
        return node;
    }
};

// Inside colours of the test page's pictures.
const Color4B kBody(240, 180, 150, 255);
const Color4B kHead(250, 210, 180, 255);
const Color4B kCape(120, 60, 170, 255);
const Color4B kRedHat(220, 40, 40, 255);
const Color4B kBlack(0, 0, 0, 255);

TEST_F(SkeletonRenderTest, DrawsTheRegionsOfTheSetupPose) {
    figure();
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 64, 50), kBody, 3)) << at(*frame, 64, 50);
    EXPECT_TRUE(rendertest::near(at(*frame, 66, 110), kHead, 3)) << at(*frame, 66, 110);
    EXPECT_TRUE(rendertest::near(at(*frame, 64, 5), kBlack, 3)) << at(*frame, 64, 5);
    EXPECT_TRUE(rendertest::near(at(*frame, 110, 50), kBlack, 3)) << at(*frame, 110, 50);
}

TEST_F(SkeletonRenderTest, DrawsAMeshAndHidesASlotOfAlphaZero) {
    SkeletonNode* node = figure();
    node->findSlot("body")->color.a = 0;
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 71, 50), kCape, 3)) << at(*frame, 71, 50);
}

TEST_F(SkeletonRenderTest, SkinPartsSlotColoursAndAdditiveSlots) {
    SkeletonNode* node = figure();
    node->setSkin("pifu1");
    node->findSlot("body")->color = Color4F(0.5f, 0.5f, 0.5f, 1);
    node->setAttachment("glow", "glow");
    node->findSlot("glow")->color.a = 0.5f;
    auto frame = drawFrame();
    // The hat sits on the head bone 50 units out: world (4.4, 131.8) from the root.
    EXPECT_TRUE(rendertest::near(at(*frame, 68, 141), kRedHat, 3)) << at(*frame, 68, 141);
    EXPECT_TRUE(rendertest::near(at(*frame, 64, 50), Color4B(120, 90, 75, 255), 3)) << at(*frame, 64, 50);
    // The glow (ffe678 picture, tinted ffcc00, half alpha) adds (127, 92, 0) onto the head at
    // their common centre.
    EXPECT_TRUE(rendertest::near(at(*frame, 66, 112), Color4B(255, 255, 180, 255), 3)) << at(*frame, 66, 112);
    // Green only, a quarter of it at half alpha: 230 x 0.8 x 0.25 x 0.5 = 23 more green.
    node->findSlot("glow")->color = Color4F(0, 0.25f, 0, 0.5f);
    frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 66, 112), Color4B(250, 233, 180, 255), 3)) << at(*frame, 66, 112);
}

}  // namespace
