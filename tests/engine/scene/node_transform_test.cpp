/*
 * Checks how a node's anchor, size, position, rotation and scale combine into the mapping between
 * its own space and the world, alone and under a parent. Expected points are worked out by hand,
 * and most conversions are also run backwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct TransformCase {
    const char* what;
    Vec2 anchor;
    Size size;
    Vec2 position;
    float rotation;
    float scaleX;
    float scaleY;
    Vec2 local;
    Vec2 world;
};

// Each expected point is position + rotate(scale(local - anchor * size)). For "rotated and
// scaled", local (0, 0) lies (-50, -25) from the anchor; scaling by (2, 1) gives (-100, -25), a
// clockwise quarter turn gives (-25, 100), and adding (200, 100) gives (175, 200).
const TransformCase kCases[] = {
    {"identity", {0, 0}, {10, 10}, {0, 0}, 0, 1, 1, {3, 4}, {3, 4}},
    {"anchor middle", {0.5f, 0.5f}, {100, 50}, {200, 100}, 0, 1, 1, {0, 0}, {150, 75}},
    {"scaled about anchor", {0.5f, 0.5f}, {100, 50}, {200, 100}, 0, 2, 3, {0, 0}, {100, 25}},
    {"rotated clockwise", {0.5f, 0.5f}, {100, 50}, {200, 100}, 90, 1, 1, {0, 0}, {175, 150}},
    {"rotated and scaled", {0.5f, 0.5f}, {100, 50}, {200, 100}, 90, 2, 1, {0, 0}, {175, 200}},
    {"half turn", {0, 0}, {10, 10}, {50, 50}, 180, 1, 1, {10, 0}, {40, 50}},
    {"mirrored", {0, 0}, {10, 10}, {100, 0}, 0, -1, 1, {10, 0}, {90, 0}},
    {"anchor top-right", {1, 1}, {40, 20}, {0, 0}, 0, 1, 1, {40, 20}, {0, 0}},
};

class NodeTransform : public testsupport::EngineFixture {};
}  // namespace

TEST_F(NodeTransform, LocalToWorldTable) {
    for (const auto& c : kCases) {
        Node* node = Node::create();
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setPosition(c.position);
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.what;
        // Going back from the computed point, not from the table's, checks that the two
        // conversions are inverses.
        Vec2 back = node->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
        EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;
    }
}

TEST_F(NodeTransform, NestedNodesCompose) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    scene->addChild(parent);
    // From the inside out: 1 + 10 = 11 in the parent, times its scale 2 is 22, plus its position
    // 100 is 122.
    Vec2 world = child->convertToWorldSpace(Vec2(1, 1));
    EXPECT_NEAR(world.x, 122, 1e-4);
    EXPECT_NEAR(world.y, 122, 1e-4);
    Vec2 local = child->convertToNodeSpace(Vec2(122, 122));
    EXPECT_NEAR(local.x, 1, 1e-4);
    EXPECT_NEAR(local.y, 1, 1e-4);
    // Moving the parent moves the child: transforms are recomputed after a setter.
    parent->setPosition(0, 0);
    EXPECT_NEAR(child->convertToWorldSpace(Vec2(1, 1)).x, 22, 1e-4);
}

TEST_F(NodeTransform, AnchorRelativeConversions) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 100));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(300, 300);
    // The AR variants measure from the anchor point instead of the lower left corner, so the
    // node's position maps to (0, 0).
    EXPECT_EQ(node->convertToNodeSpaceAR(Vec2(300, 300)), Vec2(0, 0));
    EXPECT_EQ(node->convertToWorldSpaceAR(Vec2(10, 0)), Vec2(310, 300));
}

TEST_F(NodeTransform, BoundingBoxInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    node->setRotation(90);
    Rect box = node->getBoundingBox();
    // Turned by 90 degrees, the 100 x 50 box becomes 50 wide and 100 high around (200, 100): x
    // from 175 to 225, y from 50 to 150.
    EXPECT_NEAR(box.getMinX(), 175, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 225, 1e-3);
    EXPECT_NEAR(box.getMinY(), 50, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 150, 1e-3);
    Node* parent = Node::create();
    parent->setPosition(1000, 0);
    parent->addChild(node);
    // The parent's offset leaves this box alone and shows only in the world box, where 175 becomes
    // 1175.
    EXPECT_EQ(node->getBoundingBox(), box);
    EXPECT_NEAR(node->getWorldBoundingBox().getMinX(), 1175, 1e-3);
}

TEST_F(NodeTransform, LayerIgnoresItsAnchorForPosition) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getContentSize(), director->getWinSize());
    // The layer's origin lands exactly on its position, with no part of its size subtracted.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2()), Vec2(10, 10));
}
