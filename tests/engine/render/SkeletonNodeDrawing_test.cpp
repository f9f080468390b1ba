// A skeleton drawn on the GPU: region and mesh attachments placed by their bones, with skins and
// slot colours, at a fixed time of an animation.
#include <string>

#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

const std::string kPack = std::string(TULA_SOURCE_ASSETS) + "/skeletons/";

class SkeletonRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        setWindow(160, 160);
        page = rendertest::newImage();
        ASSERT_TRUE(page->initWithImageFile(kPack + "skeleton_test.png"));
    }
    SkeletonNode* figure() {
        SkeletonNode* node =
            SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas", 1);
        node->setPosition(80, 10);
        return node;
    }
    // The atlas page's colour at the centre of a region.
    Color4B pageAt(int x, int y) const { return page->getPixel(x, y); }

    RefPtr<Image> page;
};

TEST_F(SkeletonRenderTest, DrawsEachAttachmentWhereItsBoneHoldsIt) {
    SkeletonNode* node = figure();
    node->setSkin("pifu1");
    scene->addChild(node);
    auto frame = drawFrame();
    // Setup pose: the body's centre is 50 above the root, the head's about 102, the hat's about 132.
    EXPECT_TRUE(rendertest::near(at(*frame, 80, 60), pageAt(32, 42), 3)) << at(*frame, 80, 60);
    EXPECT_TRUE(rendertest::near(at(*frame, 82, 112), pageAt(89, 27), 3)) << at(*frame, 82, 112);
    EXPECT_TRUE(rendertest::near(at(*frame, 84, 142), pageAt(17, 94), 3)) << at(*frame, 84, 142);
    EXPECT_TRUE(rendertest::near(at(*frame, 10, 150), Color4B(0, 0, 0, 255))) << at(*frame, 10, 150);

    node->setSkin("pifu2");
    auto blue = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*blue, 84, 142), pageAt(49, 94), 3)) << at(*blue, 84, 142);
}

TEST_F(SkeletonRenderTest, TintsBySlotColourAndNodeOpacityOverTheMeshBehind) {
    SkeletonNode* node = figure();
    node->findSlot("body")->color = Color4F(1, 0, 0, 1);
    node->setOpacity(128);
    scene->addChild(node);
    auto frame = drawFrame();
    // The cape (a mesh behind the body, inside its outline) shows through the half-opaque red body.
    Color4F body(pageAt(32, 42)), cape(pageAt(84, 74));
    float alpha = 128 / 255.0f;
    auto over = [alpha](float top, float below) {
        return static_cast<uint8_t>((top * alpha + below * alpha * (1 - alpha)) * 255 + 0.5f);
    };
    Color4B expected(over(body.r, cape.r), over(0, cape.g), over(0, cape.b), 255);
    EXPECT_TRUE(rendertest::near(at(*frame, 80, 40), expected, 4)) << at(*frame, 80, 40) << " want " << expected;
}

TEST_F(SkeletonRenderTest, LeavesOutASlotOfAlphaZero) {
    SkeletonNode* node = figure();
    node->findSlot("body")->color.a = 0;
    scene->addChild(node);
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 87, 50), pageAt(84, 74), 3)) << at(*frame, 87, 50);
}

TEST_F(SkeletonRenderTest, AddsAnAdditiveSlotOntoWhatIsBelow) {
    SkeletonNode* node = figure();
    node->setAttachment("glow", "glow");
    // Green only: a quarter of the picture's green, times the attachment's 0.8, at half alpha.
    node->findSlot("glow")->color = Color4F(0, 0.25f, 0, 0.5f);
    scene->addChild(node);
    auto frame = drawFrame();
    Color4B head = pageAt(89, 27), glow = pageAt(112, 112);
    Color4B expected(head.r, static_cast<uint8_t>(head.g + glow.g * 0.8f * 0.25f * 0.5f + 0.5f), head.b, 255);
    // The glow and the head share their centre on the head bone.
    EXPECT_TRUE(rendertest::near(at(*frame, 82, 112), expected, 3)) << at(*frame, 82, 112) << " want " << expected;
}

TEST_F(SkeletonRenderTest, MatchesTheGoldenPoseHalfwayThroughItsIdleAnimation) {
    SkeletonNode* node = figure();
    node->setSkin("pifu2");
    node->setAnimation(0, "daiji", true);
    scene->addChild(node);
    frames(29);
    EXPECT_TRUE(rendertest::matchesGolden(*drawFrame(), "skeleton_daiji"));
}

}  // namespace
