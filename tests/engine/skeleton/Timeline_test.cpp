// Sampling bone and slot timelines at their keys and between them.
#include <gtest/gtest.h>

#include "engine/skeleton/CurveFrames.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;

namespace {

// One bone "b" under the root, animated by the given bone timelines of animation "a".
SkeletonData* boneAnimation(const std::string& version, const std::string& timelines) {
    // The version text goes into the header because the reader picks the key format by it. The
    // bone has no setup values of its own, so rotation, x and y after applying are exactly what
    // the timelines give. The four closing braces end the bone list, the animation, the animations
    // object and the document.
    return skeletontest::load(R"({"skeleton":{"spine":")" + version +
                              R"("},"bones":[{"name":"root"},{"name":"b","parent":"root"}],
        "animations":{"a":{"bones":{"b":)" +
                              timelines + "}}}}");
}

// One row: key text in the format of the given version, the time to sample, and the bone's
// expected pose. Values that the row does not key are expected to stay 0.
struct SampleCase {
    const char* name;
    const char* version;
    const char* timelines;
    float time;
    float rotation, x, y;
};

// Omitted times and values read as 0. The 3.x curves give control points as fractions of the step
// between two keys; "c2" defaults to 0 and "c4" to 1, so the ease row equals the array [0.25, 0,
// 0.75, 1]. The 4.x curves give absolute times and values, so a straight line to 10 has 3.33 and
// 6.67 as its middle values. With two values, x uses the first four numbers and y the next four:
// at 0.3 that gives 3 of 10 and 2.4 of 8.
const SampleCase kSamples[] = {
    {"linear at the first key", "3.8.99", R"({"rotate":[{"angle":0},{"time":1,"angle":10}]})", 0, 0, 0, 0},
    {"linear between keys", "3.8.99", R"({"rotate":[{"angle":0},{"time":1,"angle":10}]})", 0.25f, 2.5f, 0, 0},
    {"linear at the last key", "3.8.99", R"({"rotate":[{"angle":0},{"time":1,"angle":10}]})", 1, 10, 0, 0},
    {"after the last key holds it", "3.8.99", R"({"rotate":[{"angle":0},{"time":1,"angle":10}]})", 3, 10, 0, 0},
    {"before the first key is the setup pose", "3.8.99", R"({"rotate":[{"time":0.5,"angle":4}]})", 0.2f, 0, 0, 0},
    {"stepped holds until the next key", "3.8.99",
     R"({"rotate":[{"angle":0,"curve":"stepped"},{"time":1,"angle":10}]})", 0.99f, 0, 0, 0},
    {"stepped takes the next key at its time", "3.8.99",
     R"({"rotate":[{"angle":0,"curve":"stepped"},{"time":1,"angle":10}]})", 1, 10, 0, 0},
    {"3.8 bezier on the straight line is linear", "3.8.99",
     R"({"rotate":[{"angle":0,"curve":0.3333333,"c2":0.3333333,"c3":0.6666667,"c4":0.6666667},{"time":1,"angle":10}]})",
     0.3f, 3, 0, 0},
    {"3.8 ease in-out is half way at half time", "3.8.99",
     R"({"rotate":[{"angle":0,"curve":0.25,"c3":0.75},{"time":1,"angle":10}]})", 0.5f, 5, 0, 0},
    {"3.7 array bezier reads the same", "3.7.94",
     R"({"rotate":[{"time":0,"angle":0,"curve":[0.25,0,0.75,1]},{"time":1,"angle":10}]})", 0.5f, 5, 0, 0},
    {"4.x absolute bezier on the straight line", "4.2.22",
     R"({"rotate":[{"curve":[0.3333333,3.333333,0.6666667,6.666667]},{"time":1,"value":10}]})", 0.3f, 3, 0, 0},
    {"4.x two-value bezier: each value reads its own four numbers", "4.1.10",
     R"({"translate":[{"curve":[0.3333333,3.333333,0.6666667,6.666667, 0.3333333,2.666667,0.6666667,5.333333]},
        {"time":1,"x":10,"y":8}]})",
     0.3f, 0, 3, 2.4f},
    {"4.x translatey", "4.2.22", R"({"translatey":[{},{"time":2,"value":8}]})", 1, 0, 0, 4},
    {"translate stepped", "3.8.99", R"({"translate":[{},{"time":0.5,"y":4,"curve":"stepped"},{"time":1}]})", 0.75f, 0,
     0, 4},
};

}  // namespace

TEST(Timeline, BoneTimelinesSampleKeysAndCurves) {
    for (const SampleCase& c : kSamples) {
        SkeletonData* data = boneAnimation(c.version, c.timelines);
        // A new skeleton for each row keeps one sample from leaking into the next. The row sampled
        // before its first key depends on this, as it expects the untouched setup pose.
        Skeleton skeleton(data);
        const SkeletonAnimation* animation = data->findAnimation("a");
        ASSERT_NE(animation, nullptr) << c.name;
        animation->apply(skeleton, c.time, false, 1);
        // Index 1 is the animated bone; the root comes first.
        const Bone& bone = skeleton.getBones()[1];
        EXPECT_NEAR(bone.rotation, c.rotation, 2e-3) << c.name;
        EXPECT_NEAR(bone.x, c.x, 2e-3) << c.name;
        EXPECT_NEAR(bone.y, c.y, 2e-3) << c.name;
    }
}

// The control points (0.25, 0) and (0.75, 1) mirror each other about the middle, so the values at
// 0.25 and 0.75 add up to the full 10. A straight line would give 2.5 at 0.25; the eased curve is
// still near 1.8.
TEST(Timeline, EaseInOutIsSlowAtBothEnds) {
    SkeletonData* data =
        boneAnimation("3.8.99", R"({"rotate":[{"angle":0,"curve":0.25,"c3":0.75},{"time":1,"angle":10}]})");
    Skeleton skeleton(data);
    const SkeletonAnimation* animation = data->findAnimation("a");
    animation->apply(skeleton, 0.25f, false, 1);
    float early = skeleton.getBones()[1].rotation;
    // The same skeleton is used again without a reset: a key sets the rotation from the setup pose
    // and does not add to the last sample.
    animation->apply(skeleton, 0.75f, false, 1);
    float late = skeleton.getBones()[1].rotation;
    EXPECT_LT(early, 2.5f);
    EXPECT_GT(early, 0);
    EXPECT_NEAR(early + late, 10, 1e-3);
}

// Rotation is 30 + 15 = 45 and scaleX is 2 x 1.5 = 3. The bone gives no scaleY, which counts as 1,
// so the key's 3 comes through unchanged.
TEST(Timeline, ScaleMultipliesAndRotationAddsToTheSetupPose) {
    SkeletonData* data = skeletontest::load(R"({"bones":[{"name":"root","rotation":30,"scaleX":2}],
        "animations":{"a":{"bones":{"root":{"rotate":[{"angle":15}],"scale":[{"x":1.5,"y":3}]}}}}})");
    Skeleton skeleton(data);
    data->findAnimation("a")->apply(skeleton, 0, false, 1);
    const Bone& root = skeleton.getBones()[0];
    EXPECT_FLOAT_EQ(root.rotation, 45);
    EXPECT_FLOAT_EQ(root.scaleX, 3);
    EXPECT_FLOAT_EQ(root.scaleY, 3);
}

TEST(Timeline, SlotColourAndAttachmentKeys) {
    SkeletonData* data = skeletontest::load(skeletontest::readFixture("demo38.json"));
    Skeleton skeleton(data);
    const SkeletonAnimation* idle = data->findAnimation("idle");
    Slot* glow = skeleton.findSlot("glow");
    Slot* head = skeleton.findSlot("head");
    // Colour blends between keys while attachments switch at once. The glow's alpha climbs from 0
    // at 0.25 to 1 at 0.5 and is 0.5 half way, at 0.375. At 0.1 no glow key has been reached, so
    // the setup alpha of 192/255 shows.
    struct Case {
        float time;
        float glowAlpha;
        const char* glowAttachment;
        const char* headAttachment;
    } cases[] = {
        {0.1f, 192 / 255.0f, "", "head"}, {0.25f, 0, "glow", "head"}, {0.375f, 0.5f, "glow", "head"},
        {0.5f, 1, "glow", "head-mesh"},   {0.8f, 1, "", "head-mesh"}, {0.95f, 1, "", "head"},
    };
    for (const Case& c : cases) {
        // Each row starts from the setup slots, so its result comes from its own time alone and
        // not from what the row before left in colour or attachment.
        skeleton.setSlotsToSetupPose();
        idle->apply(skeleton, c.time, false, 1);
        EXPECT_NEAR(glow->color.a, c.glowAlpha, 1e-5) << c.time;
        EXPECT_EQ(glow->getAttachment() ? glow->getAttachment()->getKey() : "", c.glowAttachment) << c.time;
        ASSERT_NE(head->getAttachment(), nullptr);
        EXPECT_EQ(head->getAttachment()->getKey(), c.headAttachment) << c.time;
    }
}

// An alpha timeline must leave red, green and blue alone, and an rgb timeline must leave alpha
// alone. The slot is not reset between the two animations, so the alpha of 0.25 set by the first
// has to survive the second.
TEST(Timeline, Alpha42ColourTimelinesTouchOnlyTheirChannels) {
    SkeletonData* data = skeletontest::load(R"({"skeleton":{"spine":"4.2.22"},"bones":[{"name":"root"}],
        "slots":[{"name":"s","bone":"root","color":"80808080"}],
        "animations":{"a":{"slots":{"s":{"alpha":[{"value":0.25}]}}},"b":{"slots":{"s":{"rgb":[{"color":"ff0000"}]}}}}})");
    Skeleton skeleton(data);
    Slot& slot = skeleton.getSlots()[0];
    data->findAnimation("a")->apply(skeleton, 0, false, 1);
    EXPECT_NEAR(slot.color.a, 0.25f, 1e-6);
    EXPECT_NEAR(slot.color.r, 128 / 255.0f, 1e-6);
    data->findAnimation("b")->apply(skeleton, 0, false, 1);
    EXPECT_NEAR(slot.color.r, 1, 1e-6);
    EXPECT_NEAR(slot.color.g, 0, 1e-6);
    EXPECT_NEAR(slot.color.a, 0.25f, 1e-6);
}

// The animation lasts 2, so looping at time 5 samples 5 - 2 x 2 = 1, half way to 20. Without
// looping the last key is held.
TEST(Timeline, LoopingWrapsTimeByTheDuration) {
    SkeletonData* data = boneAnimation("3.8.99", R"({"rotate":[{"angle":0},{"time":2,"angle":20}]})");
    Skeleton skeleton(data);
    const SkeletonAnimation* animation = data->findAnimation("a");
    animation->apply(skeleton, 5, true, 1);
    EXPECT_NEAR(skeleton.getBones()[1].rotation, 10, 1e-4);
    animation->apply(skeleton, 5, false, 1);
    EXPECT_NEAR(skeleton.getBones()[1].rotation, 20, 1e-4);
}

TEST(Timeline, DrawOrderKeysMoveListedSlotsAndKeepTheOthersInOrder) {
    SkeletonData* data = skeletontest::load(R"({"bones":[{"name":"root"}],
        "slots":[{"name":"a","bone":"root"},{"name":"b","bone":"root"},{"name":"c","bone":"root"},{"name":"d","bone":"root"}],
        "animations":{"a":{"draworder":[{"offsets":[{"slot":"a","offset":2}]},
            {"time":1,"offsets":[{"slot":"d","offset":-3},{"slot":"b","offset":1}]},
            {"time":2,"offsets":[{"slot":"a","offset":9}]},{"time":3}]}}})");
    Skeleton skeleton(data);
    const SkeletonAnimation* animation = data->findAnimation("a");
    // Offsets count from the setup order "abcd", not from the order of the previous key; unlisted
    // slots fill the free places in turn. At 1, "d" moves from 3 to 0 and "b" from 1 to 2, which
    // leaves 1 and 3 for "a" and "c": "dabc". At 2 the offset 9 would put "a" past the end, and
    // the setup order is shown. A key with no offsets, as at 3, also gives the setup order.
    struct Case {
        float time;
        const char* order;
    } cases[] = {{0, "bcad"}, {1, "dabc"}, {2, "abcd"}, {3, "abcd"}};
    for (const Case& c : cases) {
        animation->apply(skeleton, c.time, false, 1);
        std::string order;
        for (const Slot* slot : skeleton.getDrawOrder())
            order += slot->getName();
        EXPECT_EQ(order, c.order) << c.time;
    }
}

namespace {

// Slot "s" shows mesh "m" (three vertices on the root); "other" is a region; "copy" is a linked
// mesh in skin "red" that follows m's keys.
std::string deformFigure(const std::string& version, const std::string& animation) {
    // The mesh has as many vertex numbers as texture coordinates, so they are plain x, y pairs:
    // (0, 0), (10, 0) and (10, 10). The root is left at its default placement, which makes world
    // positions equal to these plus any deform.
    return R"({"skeleton":{"spine":")" + version + R"("},"bones":[{"name":"root"}],
        "slots":[{"name":"s","bone":"root","attachment":"m"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
          "vertices":[0,0,10,0,10,10]},"other":{"width":2,"height":2}}}},
          {"name":"red","attachments":{"s":{"copy":{"type":"linkedmesh","parent":"m","skin":"default"}}}}],
        "animations":{"a":)" +
           animation + "}}";
}

void expectWorldVertices(const Skeleton& skeleton, const std::vector<float>& expected) {
    std::vector<float> world;
    skeleton.computeSlotVertices(skeleton.getSlots()[0], world);
    // Sizes are compared with ASSERT because the loop indexes the expected values by the computed
    // count.
    ASSERT_EQ(world.size(), expected.size());
    for (size_t i = 0; i < world.size(); ++i) {
        EXPECT_NEAR(world[i], expected[i], 1e-4) << i;
    }
}

}  // namespace

// The offset counts single numbers, not vertices: 2 skips the first vertex's x and y, so [5, 5]
// belongs to the second vertex. An empty key means no movement, so half way the second vertex has
// moved by 2.5 each way, from (10, 0) to (12.5, 2.5).
TEST(Timeline, DeformKeysMoveMeshVerticesFromTheirOffset) {
    SkeletonData* data = skeletontest::load(
        deformFigure("3.8.99", R"({"deform":{"default":{"s":{"m":[{},{"time":1,"offset":2,"vertices":[5,5]}]}}}})"));
    Skeleton skeleton(data);
    const SkeletonAnimation* animation = data->findAnimation("a");
    EXPECT_FLOAT_EQ(animation->getDuration(), 1);
    animation->apply(skeleton, 0.5f, false, 1);
    expectWorldVertices(skeleton, {0, 0, 12.5f, 2.5f, 10, 10});
    // Clearing the deforms is enough to bring back the mesh's own shape; no animation has to be
    // applied again.
    skeleton.clearDeforms();
    expectWorldVertices(skeleton, {0, 0, 10, 0, 10, 10});
}

// Unlike the other 4.x timelines, deform curves run from 0 to 1 in value, as a share of the way
// between two keys. On the straight line at 0.3 the first vertex has moved by 0.3 x -10 = -3.
TEST(Timeline, Deform41KeysAreNestedAndTheirCurvesAreFractions) {
    SkeletonData* data = skeletontest::load(deformFigure("4.1.10", R"({"attachments":{"default":{"s":{"m":{"deform":[
        {"curve":[0.3333333,0.3333333,0.6666667,0.6666667]},{"time":1,"vertices":[-10,0]}]}}}}})"));
    Skeleton skeleton(data);
    data->findAnimation("a")->apply(skeleton, 0.3f, false, 1);
    expectWorldVertices(skeleton, {-3, 0, 10, 0, 10, 10});
}

TEST(Timeline, DeformActsOnlyOnTheKeyedMeshAndTheLinkedMeshesFollowingIt) {
    SkeletonData* data = skeletontest::load(
        deformFigure("3.8.99", R"({"deform":{"default":{"s":{"m":[{"vertices":[1,1,1,1,1,1]}]}}}})"));
    Skeleton skeleton(data);
    const SkeletonAnimation* animation = data->findAnimation("a");
    // The linked mesh is stored in this skin, so the skin has to be set before the slot can be
    // given "copy".
    ASSERT_TRUE(skeleton.setSkin("red"));
    ASSERT_TRUE(skeleton.setAttachment("s", "copy"));
    animation->apply(skeleton, 0, false, 1);
    expectWorldVertices(skeleton, {1, 1, 11, 1, 11, 11});
    // The region comes from the default skin while "red" is current, so the lookup falls back to
    // the default one. Applying the animation again must then leave the slot without deform
    // values, since the keys belong to the mesh.
    ASSERT_TRUE(skeleton.setAttachment("s", "other"));
    animation->apply(skeleton, 0, false, 1);
    EXPECT_TRUE(skeleton.getSlots()[0].deform.empty());
}

// A key that goes back in time is stored at the time of the key before it, so times never
// decrease. Here both keys end up at 1, and sampling there takes the later one, with value 2.
TEST(CurveFrames, KeysOutOfOrderAreHeldAtThePreviousTime) {
    CurveFrames frames(1);
    float one = 1, two = 2;
    frames.addFrame(1, &one);
    frames.addFrame(0.5f, &two);
    EXPECT_FLOAT_EQ(frames.getTime(1), 1);
    float out = 0;
    frames.sample(1, &out);
    EXPECT_FLOAT_EQ(out, 2);
}
