/*
 * Checks the posed skeleton on its own, without node, scene or clock, and then the draw list built
 * from it. Tests set placement, skins, attachments or bone values directly and read back bounds,
 * hit tests and vertices in the skeleton's space. After a change to placement or to a bone they
 * call updateWorldTransform before reading geometry; changes to a slot's attachment or colour are
 * read without it. The draw list gathers the visible slots into items that index into shared
 * position and texture coordinate arrays.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;

namespace {

SkeletonData* demo() { return skeletontest::load(skeletontest::readFixture("demo38.json")); }

// Read without an atlas, so names, skins, colours and vertex counts can be checked with no texture
// loaded.
SkeletonData* packFigure() {
    return SkeletonJson::readFile(std::string(TULA_SOURCE_ASSETS) + "/skeletons/skeleton_test.json", nullptr, 1);
}

void expectRect(const Rect& rect, float x, float y, float w, float h) {
    EXPECT_NEAR(rect.origin.x, x, 0.01f);
    EXPECT_NEAR(rect.origin.y, y, 0.01f);
    EXPECT_NEAR(rect.size.width, w, 0.01f);
    EXPECT_NEAR(rect.size.height, h, 0.01f);
}

// An empty slot gives "", which lets EXPECT_STREQ compare shown and empty slots alike.
const char* attachmentKey(const Slot* slot) {
    return slot->getAttachment() ? slot->getAttachment()->getKey().c_str() : "";
}

}  // namespace

TEST(Skeleton, SetupPoseBoundsMatchTheFilesOwnBox) {
    Skeleton skeleton(demo());
    expectRect(skeleton.getBounds(), -30, 10, 60, 116.92f);
    // The bounding box is a hit area, not drawn, and does not count.
    skeleton.findSlot("hitbox")->setAttachment(nullptr);
    expectRect(skeleton.getBounds(), -30, 10, 60, 116.92f);
}

TEST(Skeleton, BoundsFollowTheSkeletonsPlacementAndScale) {
    Skeleton skeleton(demo());
    skeleton.x = 5;
    skeleton.scaleX = 2;
    skeleton.scaleY = 0.5f;
    skeleton.updateWorldTransform();
    // The setup box spans x -30 to 30 and y 10 to 126.92. Doubling x and adding 5 gives -55 to 65;
    // halving y gives 5 to 63.46.
    expectRect(skeleton.getBounds(), -55, 5, 120, 58.46f);
    // The flip works on top of scaleY, so the halved span 5 to 63.46 becomes -63.46 to -5 and the
    // height stays 58.46.
    skeleton.setFlipY(true);
    skeleton.updateWorldTransform();
    expectRect(skeleton.getBounds(), -55, -63.46f, 120, 58.46f);
}

// A skeleton may be built on null data. Lookups then give null, setSkin refuses, and updating the
// transforms must cope with there being no root bone.
TEST(Skeleton, AnEmptyFigureHasAZeroBox) {
    Skeleton skeleton(nullptr);
    EXPECT_EQ(skeleton.getBounds(), Rect::ZERO);
    EXPECT_EQ(skeleton.findBone("root"), nullptr);
    EXPECT_EQ(skeleton.findSlot("any"), nullptr);
    skeleton.updateWorldTransform();
    EXPECT_FALSE(skeleton.setSkin("pifu1"));
}

TEST(Skeleton, FindsBonesAndSlotsByName) {
    Skeleton skeleton(demo());
    ASSERT_NE(skeleton.findBone("head"), nullptr);
    EXPECT_EQ(skeleton.findBone("head")->getData().name, "head");
    EXPECT_EQ(skeleton.findBone("head")->getParent(), skeleton.findBone("body"));
    EXPECT_EQ(skeleton.findSlot("glow")->getIndex(), 2);
    EXPECT_EQ(skeleton.findSlotIndex("hitbox"), 3);
    EXPECT_EQ(skeleton.findBone("tail"), nullptr);
    EXPECT_EQ(skeleton.findSlotIndex("tail"), -1);
}

TEST(Skeleton, SettingASkinFillsTheSlotsThatNameItsAttachments) {
    Skeleton skeleton(packFigure());
    Slot* hat = skeleton.findSlot("hat");
    EXPECT_EQ(hat->getAttachment(), nullptr);  // the default skin has no hat
    ASSERT_TRUE(skeleton.setSkin("pifu1"));
    EXPECT_EQ(hat->getAttachment()->getName(), "hat-red");
    // The slot is showing the first skin's hat at this point, so changing skins has to replace
    // parts of the old skin as well as fill empty slots.
    ASSERT_TRUE(skeleton.setSkin("pifu2"));
    EXPECT_EQ(hat->getAttachment()->getName(), "hat-blue");
    // An unknown skin name is refused and the current skin stays in force.
    EXPECT_FALSE(skeleton.setSkin("pifu9"));
    EXPECT_EQ(skeleton.getSkin()->getName(), "pifu2");
    // Slots of the default skin are untouched.
    EXPECT_STREQ(attachmentKey(skeleton.findSlot("body")), "body");
}

TEST(Skeleton, OneSlotCanShowAnotherSkinsPart) {
    SkeletonData* data = packFigure();
    Skeleton skeleton(data);
    skeleton.setSkin("pifu1");
    Slot* hat = skeleton.findSlot("hat");
    // The part is looked up by slot index and by the key the slot asks for, not by its display
    // name: both hats share one key, while their names are "hat-red" and "hat-blue".
    Attachment* blue = data->findSkin("pifu2")->getAttachment(hat->getIndex(), hat->getData().attachmentName);
    ASSERT_NE(blue, nullptr);
    hat->setAttachment(blue);
    EXPECT_EQ(skeleton.getSkin()->getName(), "pifu1");
    EXPECT_EQ(hat->getAttachment()->getName(), "hat-blue");
    // An animation that keys other slots leaves the swapped part in place.
    data->findAnimation("donghua")->apply(skeleton, 0.2f, false, 1);
    EXPECT_EQ(hat->getAttachment()->getName(), "hat-blue");
}

TEST(Skeleton, SetAttachmentShowsEmptiesOrRefuses) {
    Skeleton skeleton(demo());
    EXPECT_TRUE(skeleton.setAttachment("glow", "glow"));
    EXPECT_STREQ(attachmentKey(skeleton.findSlot("glow")), "glow");
    // An empty name is a valid request that clears the slot, so it returns true. An unknown
    // attachment or slot name returns false.
    EXPECT_TRUE(skeleton.setAttachment("glow", ""));
    EXPECT_EQ(skeleton.findSlot("glow")->getAttachment(), nullptr);
    EXPECT_FALSE(skeleton.setAttachment("glow", "nothing"));
    EXPECT_FALSE(skeleton.setAttachment("nothing", "glow"));
    // Index 2 is the slot "glow". The lookup finds the attachment even though the slot is empty at
    // this point.
    EXPECT_NE(skeleton.getAttachment(2, "glow"), nullptr);
}

TEST(Skeleton, SetupPoseRestoresColoursAndAttachments) {
    Skeleton skeleton(demo());
    Slot* body = skeleton.findSlot("body");
    body->color = Color4F(1, 0, 0, 0);
    body->setAttachment(nullptr);
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(body->color, Color4F());
    EXPECT_STREQ(attachmentKey(body), "body");
}

TEST(Skeleton, SlotHitTestsCoverBoxesRegionsAndMeshes) {
    Skeleton skeleton(demo());
    const Slot& hitbox = *skeleton.findSlot("hitbox");
    const Slot& body = *skeleton.findSlot("body");
    // The points sit on both sides of an edge: (0, 5) is under the figure, whose lowest point is y
    // 10, (0, 130) is above its top at 126.92, and (29, 89) is just inside the body's right side
    // at 30.
    struct Case {
        const Slot* slot;
        float x, y;
        bool inside;
    } cases[] = {
        {&hitbox, 0, 50, true}, {&hitbox, 40, 50, false}, {&hitbox, 0, 130, false},
        {&body, 0, 15, true},   {&body, 0, 5, false},     {&body, 29, 89, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(skeleton.slotContainsPoint(*c.slot, c.x, c.y), c.inside)
            << c.slot->getName() << " " << c.x << "," << c.y;
    }
    EXPECT_FALSE(skeleton.slotContainsPoint(*skeleton.findSlot("glow"), 0, 100));  // empty slot
    // Putting the mesh into the slot makes the hit test use the mesh's shape. The first point
    // falls inside it, the second below.
    skeleton.setAttachment("head", "head-mesh");
    EXPECT_TRUE(skeleton.slotContainsPoint(*skeleton.findSlot("head"), 1.74f, 101.92f));
    EXPECT_FALSE(skeleton.slotContainsPoint(*skeleton.findSlot("head"), 0, 60));
}

// The search prefers slots drawn later, and a bounding box counts as a hit though it is not drawn.
// So the hitbox wins at (0, 100), while the body is found at (0, 15), where the hitbox does not
// reach. A point outside everything gives null.
TEST(Skeleton, FindSlotAtTakesTheTopmostSlot) {
    Skeleton skeleton(demo());
    EXPECT_EQ(skeleton.findSlotAt(0, 100)->getName(), "hitbox");
    EXPECT_EQ(skeleton.findSlotAt(0, 15)->getName(), "body");
    EXPECT_EQ(skeleton.findSlotAt(500, 500), nullptr);
}

TEST(Skeleton, WeightedMeshVerticesAreTheWeightedSumOfTheirBones) {
    // In a weighted mesh each vertex is written as a bone count, then bone index, x, y and weight
    // for each of those bones. The second vertex, "2,0,10,0,0.25,1,10,0,0.75", is bound to both
    // bones, with (10, 0) given in the space of each.
    SkeletonData* data = skeletontest::load(R"({"bones":[{"name":"root"},{"name":"b","parent":"root","x":100}],
        "slots":[{"name":"s","bone":"root","attachment":"m"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
          "vertices":[1,0,0,0,1, 2,0,10,0,0.25,1,10,0,0.75, 1,1,5,5,1]}}}}]})");
    Skeleton skeleton(data);
    // The bone sits at (100, 0), so a quarter turn takes its (10, 0) to (100, 10) and its (5, 5)
    // to (95, 5).
    skeleton.findBone("b")->rotation = 90;
    skeleton.updateWorldTransform();
    std::vector<float> world;
    ASSERT_TRUE(skeleton.computeSlotVertices(skeleton.getSlots()[0], world));
    ASSERT_EQ(world.size(), 6u);
    // Vertex 1: a quarter of (10, 0) from the root, three quarters of (100, 10) from the turned bone.
    EXPECT_NEAR(world[2], 0.25f * 10 + 0.75f * 100, 1e-4);
    EXPECT_NEAR(world[3], 0.75f * 10, 1e-4);
    // Vertex 2: (5, 5) in the turned bone's space.
    EXPECT_NEAR(world[4], 95, 1e-4);
    EXPECT_NEAR(world[5], 5, 1e-4);
}

TEST(SkeletonDrawList, ListsVisibleRegionsAndMeshesInDrawOrder) {
    Skeleton skeleton(packFigure());
    skeleton.setSkin("pifu1");
    // The glow slot has to be filled by hand to be listed; the hat comes from the skin.
    skeleton.setAttachment("glow", "glow");
    SkeletonDrawList list;
    list.build(skeleton);
    std::vector<std::string> slots;
    for (const SkeletonDrawItem& item : list.items())
        slots.push_back(item.slot->getName());
    EXPECT_EQ(slots, (std::vector<std::string>{"cape", "body", "head", "hat", "glow"}));
    const SkeletonDrawItem& cape = list.items()[0];
    EXPECT_EQ(cape.vertexCount, 4u);
    EXPECT_EQ(cape.indexCount, 6u);
    const SkeletonDrawItem& glow = list.items()[4];
    // The list holds plain colours: green stays 0.8 although alpha is about 0.75. Multiplying by
    // alpha happens later, when the node queues its triangles.
    EXPECT_EQ(glow.blend, SlotBlend::ADDITIVE);
    // Slot colour ffffffc0 times the attachment's ffcc00ff.
    EXPECT_NEAR(glow.color.g, 0.8f, 1e-5);
    EXPECT_NEAR(glow.color.b, 0, 1e-5);
    EXPECT_NEAR(glow.color.a, 192 / 255.0f, 1e-5);
    EXPECT_EQ(list.positions().size(), list.uvs().size());
    // Two floats for each of the 20 corners of five regions.
    EXPECT_EQ(list.positions().size(), 2u * (4 + 4 + 4 + 4 + 4));
}

TEST(SkeletonDrawList, ASlotWithAlphaZeroIsNotDrawn) {
    Skeleton skeleton(packFigure());
    skeleton.findSlot("body")->color.a = 0;
    skeleton.color = Color4F(0.5f, 1, 1, 1);
    SkeletonDrawList list;
    list.build(skeleton);
    // Without a skin the hat slot is empty, and the glow is empty too, so hiding the body leaves
    // the cape and the head.
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].slot->getName(), "head");
    // The head's vertices follow directly on the cape's four: a hidden slot takes up no room in
    // the arrays.
    EXPECT_EQ(list.items()[1].vertexStart, 4u);
    // The skeleton's own colour is multiplied into each item, here halving red.
    EXPECT_FLOAT_EQ(list.items()[1].color.r, 0.5f);
}
