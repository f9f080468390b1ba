/*
 * Runs skeleton nodes the way a scene does: loads them from files or JSON text, places them, steps
 * them by frames, then measures, hit-tests and draws them. Most tests take a node from one of two
 * makers in the fixture, change it, and read the result either directly or after some frames.
 * Tests that run frames first hand the node to the scene, or hold it with a reference of their
 * own. The drawing test replaces the real renderer with one that records, so colours, texture
 * coordinates and positions can be compared as numbers.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include "engine/base/Trace.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;

namespace {

const std::string kPack = std::string(TULA_SOURCE_ASSETS) + "/skeletons/";

// Keeps what nodes queue, in world space.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        Texture2D* texture;
        BlendFunc blend;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    void drawScene(Scene*) override {}
    void drawTriangles(Texture2D* texture, const BlendFunc& blend, const Triangles& triangles,
                       const AffineTransform& transform) override {
        // The triangle data arrives as pointers with counts, so it is copied here and the record
        // does not depend on the node's buffers after the call.
        Draw draw{texture, blend, {}, {triangles.indices, triangles.indices + triangles.indexCount}};
        for (uint32_t i = 0; i < triangles.vertexCount; ++i) {
            Vertex vertex = triangles.vertices[i];
            // Only the position goes through the transform; colour and texture coordinates are
            // kept exactly as queued.
            vertex.position = transform.apply(vertex.position);
            draw.vertices.push_back(vertex);
        }
        draws.push_back(draw);
    }
    std::vector<Draw> draws;
};

class SkeletonNodeTest : public testsupport::EngineFixture {
protected:
    // Loaded without an atlas, so tests that use this figure are about pose and geometry and need
    // no texture.
    SkeletonNode* demo() {
        return SkeletonNode::createWithData(skeletontest::load(skeletontest::readFixture("demo38.json")));
    }
    SkeletonNode* packFigure() {
        return SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas", 1);
    }
};

void expectRect(const Rect& rect, float x, float y, float w, float h) {
    EXPECT_NEAR(rect.origin.x, x, 0.01f);
    EXPECT_NEAR(rect.origin.y, y, 0.01f);
    EXPECT_NEAR(rect.size.width, w, 0.01f);
    EXPECT_NEAR(rect.size.height, h, 0.01f);
}

}  // namespace

TEST_F(SkeletonNodeTest, LoadsFromTheAssetPackWithItsAtlas) {
    // The capture has to exist before the load, since the check below looks for "missing" messages
    // written during it.
    TraceCapture trace;
    SkeletonNode* node = SkeletonNode::createWithFile("skeleton_test.json", "skeleton_test.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(trace.texts("missing"), std::vector<std::string>{});
    EXPECT_EQ(node->getSkeletonData().getBones().size(), 4u);
    const SkeletonDrawList& list = node->getDrawList();
    ASSERT_FALSE(list.items().empty());
    ASSERT_NE(list.items()[0].texture, nullptr);
    EXPECT_EQ(list.items()[0].texture->getPixelsWide(), 128);
}

// A failed load still returns a node, with no bones, animations or draw items. Its setAnimation
// returns null instead of a track entry, so callers that use the entry must check it. The bounding
// box collapses to the node's own position with zero size.
TEST_F(SkeletonNodeTest, AMissingFileGivesAnEmptyFigureThatStillWorks) {
    TraceCapture trace;
    SkeletonNode* node = SkeletonNode::createWithFile("gone.json", "gone.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(trace.texts("missing"), (std::vector<std::string>{"gone.atlas", "gone.json"}));
    node->setPosition(40, 50);
    scene->addChild(node);
    EXPECT_EQ(node->setAnimation(0, "daiji", true), nullptr);
    EXPECT_EQ(node->findBone("root"), nullptr);
    frames(3);
    expectRect(node->getBoundingBox(), 40, 50, 0, 0);
    EXPECT_TRUE(node->getDrawList().items().empty());
}

// The fixture steps a sixtieth of a second per frame: 30 frames give a track time of 0.5. At time
// scale 2 the same 0.5 is reached in 15 frames.
TEST_F(SkeletonNodeTest, AdvancesOnTheGameClockOnlyWhileRunning) {
    SkeletonNode* node = packFigure();
    // The node has no parent while the next 30 frames run, so this reference keeps it alive. It is
    // released once addChild has given the scene its own.
    node->retain();
    node->setAnimation(0, "daiji", true);
    frames(30);
    EXPECT_DOUBLE_EQ(node->getCurrent()->getTrackTime(), 0);
    scene->addChild(node);
    node->release();
    frames(30);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.5, 1e-6);
    EXPECT_NEAR(node->findBone("body")->rotation, 100, 1e-3);  // setup 90 plus the key's 10
    node->removeFromParent();
    scene->addChild(node = packFigure());
    node->setTimeScale(2);
    node->setAnimation(0, "daiji", true);
    frames(15);
    EXPECT_NEAR(node->getCurrent()->getTrackTime(), 0.5, 1e-6);
}

TEST_F(SkeletonNodeTest, UpdateZeroPosesWithoutAdvancing) {
    SkeletonNode* node = packFigure();
    node->setAnimation(0, "donghua", false);
    node->getCurrent()->setTrackTime(0.25);
    // A step of zero still applies the animation at the current track time, which is how a time
    // set by hand becomes visible on the bones.
    node->update(0);
    EXPECT_NEAR(node->findBone("arm")->rotation, -45, 1e-3);
    EXPECT_DOUBLE_EQ(node->getCurrent()->getTrackTime(), 0.25);
}

TEST_F(SkeletonNodeTest, BoundingBoxOfARotatedAndScaledFigureIsInItsParentsSpace) {
    SkeletonNode* node = demo();
    scene->addChild(node);
    expectRect(node->getBoundingBox(), -30, 10, 60, 116.92f);
    node->setPosition(100, 100);
    node->setRotation(90);
    node->setScale(2);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));  // no content size: the anchor does not move the figure
    // The unscaled box spans x -30 to 30 and y 10 to 126.92. Scale 2 gives x -60 to 60 and y 20 to
    // 253.84. A positive rotation is clockwise, so (x, y) becomes (y, -x): x 20 to 253.84, y -60
    // to 60. Adding the position (100, 100) puts the origin at (120, 40) with size 233.84 by 120.
    expectRect(node->getBoundingBox(), 120, 40, 233.84f, 120);
    Node* parent = Node::create();
    parent->setPosition(10, 0);
    scene->addChild(parent);
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    // Moving the node under a shifted parent leaves this box alone, because it is measured in the
    // parent's space. Only the world box below takes on the parent's 10.
    expectRect(node->getBoundingBox(), 120, 40, 233.84f, 120);
    expectRect(node->getWorldBoundingBox(), 130, 40, 233.84f, 120);
}

// No frame or update runs between a flip and the reads after it, so the setters themselves must
// refresh the bone transforms. Flipping y turns the span 10 to 126.92 into -126.92 to -10, and the
// head moves from 82 to -82.
TEST_F(SkeletonNodeTest, FlipsMirrorThePoseAtOnce) {
    SkeletonNode* node = demo();
    node->setFlippedX(true);
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_FALSE(node->isFlippedY());
    expectRect(node->getBoundingBox(), -30, 10, 60, 116.92f);  // symmetric about x = 0
    node->setFlippedY(true);
    expectRect(node->getBoundingBox(), -30, -126.92f, 60, 116.92f);
    Vec2 head;
    ASSERT_TRUE(node->getBoneWorldPosition("head", head));
    EXPECT_NEAR(head.y, -82, 1e-3);
}

TEST_F(SkeletonNodeTest, BonePositionsAndSlotHitTestsAreInWorldSpace) {
    SkeletonNode* node = demo();
    node->setPosition(200, 100);
    scene->addChild(node);
    Vec2 head;
    ASSERT_TRUE(node->getBoneWorldPosition("head", head));
    EXPECT_NEAR(head.x, 200, 1e-3);
    EXPECT_NEAR(head.y, 182, 1e-3);
    // An unknown bone is reported by the return value, as is an unknown slot in the hit test
    // below.
    EXPECT_FALSE(node->getBoneWorldPosition("tail", head));
    EXPECT_TRUE(node->slotContainsWorldPoint("hitbox", Vec2(200, 150)));
    // In the figure's own space (0, 50) lies inside the hitbox. Taken as a world point it maps to
    // (-200, -50), outside, so this line fails if the node's position is not undone first.
    EXPECT_FALSE(node->slotContainsWorldPoint("hitbox", Vec2(0, 50)));
    EXPECT_FALSE(node->slotContainsWorldPoint("tail", Vec2(200, 150)));
}

TEST_F(SkeletonNodeTest, DrawsEachVisibleAttachmentWithItsColourAndBlend) {
    SkeletonNode* node = packFigure();
    node->setSkin("pifu1");
    node->setAttachment("glow", "glow");
    node->setPosition(10, 20);
    node->setOpacity(128);
    RecordingRenderer renderer;
    // The parent opacity of 255 leaves the node's own 128 as the only fading, and the identity
    // transform makes the recorded positions the node's position plus the figure's pose.
    node->visit(&renderer, AffineTransform::IDENTITY, 255);
    ASSERT_EQ(renderer.draws.size(), 5u);
    const auto& body = renderer.draws[1];
    EXPECT_EQ(body.blend, BlendFunc::ALPHA_PREMULTIPLIED);
    ASSERT_EQ(body.vertices.size(), 4u);
    // Indices count from the draw's own first vertex, even though the cape was queued before the
    // body.
    EXPECT_EQ(body.indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    // The body region's bottom-left corner: bone-local (-10, -30) turned by the body bone.
    EXPECT_NEAR(body.vertices[0].position.x, 10 - 30, 1e-3);
    EXPECT_NEAR(body.vertices[0].position.y, 20 + 10, 1e-3);
    // White at opacity 128 is multiplied by its alpha, so all four channels come out as 128.
    EXPECT_EQ(body.vertices[0].color, Color4B(128, 128, 128, 128));
    EXPECT_NEAR(body.vertices[0].texCoord.x, 2 / 128.0f, 1e-6);
    EXPECT_NEAR(body.vertices[0].texCoord.y, 82 / 128.0f, 1e-6);
    const auto& glow = renderer.draws[4];
    // Additive blending can use ONE for the source because the colour already carries its alpha.
    EXPECT_EQ(glow.blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    // ffcc00 at alpha 0.75 x 0.5, premultiplied.
    EXPECT_EQ(glow.vertices[0].color, Color4B(96, 77, 0, 96));
}

// An empty mesh first in the draw order is left out; the region after it is drawn as usual.
TEST_F(SkeletonNodeTest, AMeshWithNoVerticesDrawsNothing) {
    SkeletonNode* node = SkeletonNode::createWithData(skeletontest::load(R"({
        "bones":[{"name":"root"}],
        "slots":[{"name":"empty","bone":"root","attachment":"m"},{"name":"box","bone":"root","attachment":"r"}],
        "skins":[{"name":"default","attachments":{
          "empty":{"m":{"type":"mesh","uvs":[],"triangles":[],"vertices":[]}},
          "box":{"r":{"width":4,"height":2}}}}]})"));
    ASSERT_NE(node, nullptr);
    const SkeletonDrawList& list = node->getDrawList();
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].slot->getData().name, "box");
    EXPECT_EQ(list.items()[0].vertexStart, 0u);
    // Four corners with two floats each; the empty mesh adds nothing to the shared array.
    EXPECT_EQ(list.positions().size(), 8u);
}

TEST_F(SkeletonNodeTest, ReplacingOnePartKeepsTheRestOfTheSkin) {
    SkeletonNode* node = packFigure();
    scene->addChild(node);
    node->setSkin("pifu1");
    node->setAnimation(0, "donghua", true);
    Slot* hat = node->findSlot("hat");
    Skin* blue = node->getSkeletonData().findSkin("pifu2");
    // Both skins keep their hat under the same slot index and key, so the slot's own attachment
    // name finds the blue one. Only this slot changes, and 40 frames of an animation must not put
    // the red hat back.
    hat->setAttachment(blue->getAttachment(hat->getIndex(), hat->getData().attachmentName));
    frames(40);
    EXPECT_EQ(hat->getAttachment()->getName(), "hat-blue");
    EXPECT_EQ(node->getSkeleton().getSkin()->getName(), "pifu1");
    EXPECT_EQ(node->getAttachment("hat", "hat")->getName(), "hat-red");  // the skin itself is unchanged
}

// One-shot figures often leave the scene when their animation ends.
TEST_F(SkeletonNodeTest, AListenerMayRemoveTheNodeItListensTo) {
    SkeletonNode* node = packFigure();
    scene->addChild(node);
    int ends = 0;
    node->setEndListener([&](TrackEntry*) { ++ends; });
    // The listener runs inside the node's own update and drops the scene's reference, so the node
    // must survive until that update has returned.
    node->setCompleteListener([node](TrackEntry*) { node->removeFromParent(); });
    node->setAnimation(0, "donghua", false);
    frames(40);
    EXPECT_TRUE(scene->getChildren().empty());
    frames(2);
    // Leaving the scene on completion does not raise the end event, even after two more frames.
    EXPECT_EQ(ends, 0);

    SkeletonNode* cleared = packFigure();
    scene->addChild(cleared);
    cleared->setAnimation(0, "daiji", true);
    cleared->setEndListener([cleared](TrackEntry*) { cleared->removeFromParent(); });
    // Clearing raises the end event before it returns, so the listener takes the node out of the
    // scene in the middle of this call.
    cleared->clearTracks();
    EXPECT_TRUE(scene->getChildren().empty());
}
