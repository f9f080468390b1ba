/*
 * Exercises the scene tree: drawing order, lookup, life cycle, timers, cascading opacity and
 * colour, and the transforms between node, parent and world space. Probe nodes write their enter,
 * exit, cleanup and draw events to a shared journal, which the NodeTree fixture points at its own
 * vector, so a test can compare whole sequences. The transform tests need no probes and check
 * computed points against worked values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Null except while a NodeTree test runs; probes then skip recording, so one that outlives the
// fixture doesn't write into a dead vector.
std::vector<std::string>* journal = nullptr;

// Records its life cycle and drawing in the journal.
class Probe : public Node {
public:
    static Probe* create(const std::string& name) {
        auto* p = createAutoreleased<Probe>();
        p->setName(name);
        return p;
    }
    // Constructions less destructions. Tests compare it with an earlier reading, since probes from
    // elsewhere may still be counted.
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    // The note comes after the base call, which enters the children, so a child is recorded before
    // its parent. onExit and cleanup note first and therefore list the parent before the child.
    // Moving a note across its base call would change the sequences the tests expect.
    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }
    void draw(Renderer*, const AffineTransform&, uint8_t) override { note("draw"); }

private:
    void note(const char* what) {
        if (journal)
            journal->push_back(getName() + ":" + what);
    }
};
int Probe::alive = 0;

class NodeTree : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal = &events;
    }
    void TearDown() override {
        // Detached before the base teardown, so exits and cleanups that happen there are not
        // recorded.
        journal = nullptr;
        EngineFixture::TearDown();
    }
    // Starts from an empty journal, so earlier enter events don't mix with the draws. The null
    // renderer works because Probe::draw ignores it; a tree passed here should hold only nodes
    // that do the same.
    std::vector<std::string> drawOrder(Node* root) {
        events.clear();
        root->visit(nullptr, AffineTransform::IDENTITY, 255);
        return events;
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(NodeTree, DrawOrderFollowsZThenArrival) {
    Probe* root = Probe::create("root");
    root->addChild(Probe::create("a0"), 0);
    root->addChild(Probe::create("b1"), 1);
    root->addChild(Probe::create("c-1"), -1);
    root->addChild(Probe::create("d0"), 0);
    root->addChild(Probe::create("e-2"), -2);
    // Children with negative z are drawn before the parent itself, the others after it. a0 and d0
    // share z 0, so the order of adding decides between them.
    std::vector<std::string> expected = {"e-2:draw", "c-1:draw", "root:draw", "a0:draw", "d0:draw", "b1:draw"};
    EXPECT_EQ(drawOrder(root), expected);

    // Reordering to an existing z puts the child after those already there.
    root->reorderChild(root->getChildByName("a0"), 0);
    expected = {"e-2:draw", "c-1:draw", "root:draw", "d0:draw", "a0:draw", "b1:draw"};
    EXPECT_EQ(drawOrder(root), expected);
}

TEST_F(NodeTree, InvisibleNodesAndTheirChildrenAreNotDrawn) {
    Probe* root = Probe::create("root");
    Probe* hidden = Probe::create("hidden");
    hidden->addChild(Probe::create("under"));
    root->addChild(hidden);
    hidden->setVisible(false);
    EXPECT_EQ(drawOrder(root), std::vector<std::string>{"root:draw"});
    // "under" was never hidden itself; the answer comes from its parent.
    EXPECT_FALSE(root->getChildByName("hidden")->getChildByName("under")->isVisibleInTree());
}

TEST_F(NodeTree, LookupByTagAndNameAndDepth) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    root->addChild(a, 0, 7);
    a->addChild(b, 0, "deep");
    EXPECT_EQ(root->getChildByTag(7), a);
    // getChildByName looks at direct children only, and "deep" is a grandchild;
    // findDescendantByName searches further down.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->findDescendantByName("deep"), b);
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTree, EnterExitCleanupInOrder) {
    Probe* parent = Probe::create("p");
    parent->addChild(Probe::create("c"));
    scene->addChild(parent);
    EXPECT_EQ(events, (std::vector<std::string>{"c:enter", "p:enter"}));
    EXPECT_TRUE(parent->isRunning());
    events.clear();
    parent->removeFromParent();
    // The whole subtree exits before any of it is cleaned up. The scene is already running, which
    // is why addChild above produced the enter events at once.
    EXPECT_EQ(events, (std::vector<std::string>{"p:exit", "c:exit", "p:cleanup", "c:cleanup"}));
    // Removing the parent leaves its own subtree intact: the child is still attached, only no
    // longer running.
    EXPECT_FALSE(parent->getChildren()[0]->isRunning());
}

TEST_F(NodeTree, RemovalWithoutCleanupKeepsTimers) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&fired](float) { ++fired; }, "tick");
    frames(2);
    // Once out of the tree, the node would have no owner left while the next frames run, so the
    // test holds it until the end.
    node->retain();
    // Passing false keeps the timer but pauses it: the count stays at 2 over two frames, then
    // reaches 3 after the node is added again, without a new schedule call.
    node->removeFromParentAndCleanup(false);
    frames(2);
    EXPECT_EQ(fired, 2) << "a node that is not running is paused";
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(fired, 3);
    node->removeFromParent();
    frames(1);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(node->isScheduled("tick")) << "removal with cleanup ends the node's timers";
    node->release();
}

TEST_F(NodeTree, ChildRemovedDuringItsOwnTimerIsFreedAtFrameEnd) {
    // Read before the probe is created, so the final comparison shows that it was really destroyed
    // and not merely detached.
    int before = Probe::alive;
    Probe* child = Probe::create("self-removing");
    scene->addChild(child);
    // The callback removes the node whose timer is running, so the node has to survive until the
    // callback returns.
    child->scheduleOnce([child](float) { child->removeFromParent(); }, 0.1f, "leave");
    frames(6);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Probe::alive, before);
}

TEST_F(NodeTree, OpacityAndColourCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Opacities multiply on a 0..255 scale: 128 * 128 / 255 is about 64. With the cascade switched
    // off, the child falls back to its own 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Worked per channel: 255 with 128 gives 128, 0 with 255 gives 0, 128 with 255 gives 128.
    // Colour still cascades although the opacity cascade was turned off above, so the two switches
    // are independent.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
}

TEST_F(NodeTree, UserValues) {
    Node* node = Node::create();
    node->setUserDataInt(3);
    node->setUserDataFloat(1.5f);
    node->setUserDataString("chosen");
    // Read only after the three setters have run, which shows that the values have separate slots
    // and don't overwrite one another.
    EXPECT_EQ(node->getUserDataInt(), 3);
    EXPECT_FLOAT_EQ(node->getUserDataFloat(), 1.5f);
    EXPECT_EQ(node->getUserDataString(), "chosen");
}

TEST_F(NodeTree, SpriteTakesItsSizeFromThePicture) {
    std::vector<uint8_t> pixels(20 * 10 * 4, 255);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), 20, 10, true);
    texture->autorelease();
    Sprite* sprite = Sprite::createWithTexture(texture);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setTextureRect(Rect(0, 0, 5, 5));
    // The size follows the texture rect, not the full picture.
    EXPECT_EQ(sprite->getContentSize(), Size(5, 5));
    // A picture by name resets the rect to the new picture (the checker stand-in is 64 x 64).
    sprite->setTexture("no-such-picture.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(sprite->getImageName(), "no-such-picture.png");
}

TEST_F(NodeTree, ColourLayerSizeAndColour) {
    // One RGBA value is split: the first three channels become the colour and the fourth the
    // opacity.
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40), 100, 50);
    EXPECT_EQ(layer->getContentSize(), Size(100, 50));
    EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 40);
}

// Transforms ---------------------------------------------------------------------

namespace {
// One row of the table: a node's settings, a point in its own space and where that point must land
// in the world. The text in what labels a failure.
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

// A point has anchor * size subtracted, is scaled, turned clockwise for positive angles (y points
// up), then moved by position. For "rotated and scaled", (0, 0) becomes (-50, -25), scaled (-100,
// -25), turned (-25, 100) and moved to (175, 200). Scaling after the turn would give another
// result, which is why the table has a row with both.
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
        // The node has no parent, so its parent space and world space coincide.
        Node* node = Node::create();
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setPosition(c.position);
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.what;
        // The way back needs an invertible transform, so a new row must not use a scale of zero.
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
    Vec2 world = child->convertToWorldSpace(Vec2(1, 1));
    // From the inside out: (1 + 10) * 2 + 100 = 122. The parent's scale applies to the child's
    // position as well as to the point.
    EXPECT_NEAR(world.x, 122, 1e-4);
    EXPECT_NEAR(world.y, 122, 1e-4);
    Vec2 local = child->convertToNodeSpace(Vec2(122, 122));
    EXPECT_NEAR(local.x, 1, 1e-4);
    EXPECT_NEAR(local.y, 1, 1e-4);
    // Moving the parent moves the child: transforms are recomputed after a setter.
    parent->setPosition(0, 0);
    // The earlier conversions may have left a computed transform behind; moving the parent must
    // make the child's stale too. The result is now (1 + 10) * 2 = 22.
    EXPECT_NEAR(child->convertToWorldSpace(Vec2(1, 1)).x, 22, 1e-4);
}

TEST_F(NodeTransform, AnchorRelativeConversions) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 100));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(300, 300);
    // These variants measure from the anchor point, which sits at the node's position, so (300,
    // 300) maps to zero; measured from the corner it would be (50, 50).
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
    // The quarter turn makes the 100 x 50 box 50 wide and 100 high around (200, 100): x 175..225
    // and y 50..150.
    EXPECT_NEAR(box.getMinX(), 175, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 225, 1e-3);
    EXPECT_NEAR(box.getMinY(), 50, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 150, 1e-3);
    Node* parent = Node::create();
    parent->setPosition(1000, 0);
    parent->addChild(node);
    // The plain box is in the parent's space, so gaining a parent at x 1000 leaves it as it was;
    // only the world box shifts, from 175 to 1175.
    EXPECT_EQ(node->getBoundingBox(), box);
    EXPECT_NEAR(node->getWorldBoundingBox().getMinX(), 1175, 1e-3);
}

TEST_F(NodeTransform, LayerIgnoresItsAnchorForPosition) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getContentSize(), director->getWinSize());
    // The layer's origin lands exactly on its position. An anchor applied as for other nodes would
    // shift it by that fraction of the window size.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2()), Vec2(10, 10));
}
