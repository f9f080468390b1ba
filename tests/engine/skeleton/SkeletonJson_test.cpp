/*
 * Reads skeleton JSON from fixture files and from short inline texts, then inspects the data that
 * comes back. Most tests go through load(), which also expects an empty error, so a piece that is
 * skipped must not be reported as a failure of the document. The tests tell three outcomes apart:
 * a full load, a load without the broken pieces, and empty data with a reason. In none of them is
 * the returned pointer null.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include "engine/base/Trace.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;
using skeletontest::load;
using skeletontest::readFixture;

TEST(SkeletonJson, ReadsBonesSlotsAndMetadataOfAVersion38File) {
    SkeletonData* data = load(readFixture("demo38.json"));
    EXPECT_EQ(data->version, "3.8.99");
    EXPECT_EQ(data->hash, "demo38");
    EXPECT_FLOAT_EQ(data->height, 116.92f);
    ASSERT_EQ(data->getBones().size(), 3u);
    const BoneData& head = data->getBones()[2];
    EXPECT_EQ(head.name, "head");
    // Parents are stored as indices into the bone list, so head hangs on bone 1.
    EXPECT_EQ(head.parentIndex, 1);
    EXPECT_FLOAT_EQ(head.x, 62);
    EXPECT_FLOAT_EQ(head.rotation, -5);
    EXPECT_EQ(head.inherit, Inherit::NO_SCALE);
    ASSERT_EQ(data->getSlots().size(), 4u);
    const SlotData& glow = data->getSlots()[2];
    EXPECT_EQ(glow.boneIndex, 2);
    EXPECT_EQ(glow.blend, SlotBlend::ADDITIVE);
    // The alpha byte 192 becomes a fraction of 255, about 0.753.
    EXPECT_NEAR(glow.color.a, 192 / 255.0f, 1e-6);
    EXPECT_EQ(glow.attachmentName, "");
    EXPECT_EQ(data->getSlots()[0].attachmentName, "body");
}

TEST(SkeletonJson, ReadsRegionMeshAndBoundingBoxAttachments) {
    SkeletonData* data = load(readFixture("demo38.json"));
    Skin* skin = data->getDefaultSkin();
    ASSERT_NE(skin, nullptr);
    // dynamic_cast gives null both for a missing attachment and for one of another kind, so the
    // null check below covers the two.
    auto* body = dynamic_cast<RegionAttachment*>(skin->getAttachment(data->findSlotIndex("body"), "body"));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->x, 30);
    EXPECT_FLOAT_EQ(body->rotation, -90);
    EXPECT_FLOAT_EQ(body->width, 60);
    auto* mesh = dynamic_cast<MeshAttachment*>(skin->getAttachment(data->findSlotIndex("head"), "head-mesh"));
    ASSERT_NE(mesh, nullptr);
    // The attachment is looked up by its key "head-mesh", while its picture goes by the path
    // "head".
    EXPECT_EQ(mesh->path, "head");
    EXPECT_EQ(mesh->vertexCount, 4);
    EXPECT_FALSE(mesh->isWeighted());
    // Six indices make two triangles, which cover the four corners; all four lie on the hull.
    EXPECT_EQ(mesh->triangles.size(), 6u);
    EXPECT_EQ(mesh->hullLength, 4);
    auto* box = dynamic_cast<BoundingBoxAttachment*>(skin->getAttachment(data->findSlotIndex("hitbox"), "hitbox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->vertexCount, 4);
    // Vertices are a flat list of x and y, so index 2 is the x of the second corner.
    EXPECT_FLOAT_EQ(box->vertices[2], 100);
}

TEST(SkeletonJson, AnimationDurationIsTheLatestKeyOfAnyTimeline) {
    SkeletonData* data = load(readFixture("demo38.json"));
    const SkeletonAnimation* idle = data->findAnimation("idle");
    ASSERT_NE(idle, nullptr);
    // The event at 0.5 s is not the last key; another timeline runs on to 1.0 s.
    EXPECT_FLOAT_EQ(idle->getDuration(), 1.0f);
    ASSERT_NE(idle->getEventTimeline(), nullptr);
    ASSERT_EQ(idle->getEventTimeline()->getEvents().size(), 1u);
    const SkeletonEvent& step = idle->getEventTimeline()->getEvents()[0];
    EXPECT_FLOAT_EQ(step.time, 0.5f);
    EXPECT_EQ(step.intValue, 1);
    EXPECT_EQ(step.stringValue, "left");
}

TEST(SkeletonJson, KeysOfSectionsThisRuntimeSkipsStillCountForTheDuration) {
    SkeletonData* data = load(R"({"bones":[{"name":"root"}],
        "animations":{"a":{"drawOrder":[{"time":2.5}],"bones":{"root":{"rotate":[{"time":1,"angle":3}]}}}}})");
    // The rotate key ends at 1 s, but the draw order key at 2.5 s sets the length. Without it the
    // animation would end too early.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 2.5f);
}

TEST(SkeletonJson, Reads42InheritKeysAndValueFields) {
    SkeletonData* data = load(readFixture("demo42.json"));
    // The bone and the duration must come out the same as from the 3.8 file, though the newer
    // format spells the keys differently.
    EXPECT_EQ(data->getBones()[2].inherit, Inherit::NO_SCALE);
    const SkeletonAnimation* idle = data->findAnimation("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->getDuration(), 1.0f);
    EXPECT_NE(data->findEvent("step"), nullptr);
}

TEST(SkeletonJson, Reads37SkinsWrittenAsAnObject) {
    // Here the skin names are the keys of an object, where later files have a list of skins with a
    // name field.
    SkeletonData* data = load(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
        "skins":{"default":{"s":{"a":{"width":4,"height":2}}},"red":{"s":{"a":{"name":"a-red","width":8,"height":2}}}}})");
    ASSERT_EQ(data->getSkins().size(), 2u);
    ASSERT_NE(data->findSkin("red"), nullptr);
    Attachment* red = data->findSkin("red")->getAttachment(0, "a");
    ASSERT_NE(red, nullptr);
    // The key stays "a", so a slot finds the attachment under the same key in either skin. Only
    // the name differs.
    EXPECT_EQ(red->getKey(), "a");
    EXPECT_EQ(red->getName(), "a-red");
}

TEST(SkeletonJson, ReadsWeightedVerticesAsBoneInfluences) {
    // Each vertex is a bone count followed by bone, x, y and weight for each bone. The three
    // vertices take 5, 9 and 5 numbers, 19 in all against 6 uvs, so they cannot be plain x and y
    // pairs.
    SkeletonData* data = load(R"({"bones":[{"name":"root"},{"name":"b","parent":"root"}],
        "slots":[{"name":"s","bone":"root","attachment":"m"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],"triangles":[0,1,2],
          "vertices":[1,0,0,0,1, 2,0,10,0,0.25,1,10,0,0.75, 1,1,5,5,1]}}}}]})");
    auto* mesh = dynamic_cast<MeshAttachment*>(data->getDefaultSkin()->getAttachment(0, "m"));
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->isWeighted());
    EXPECT_EQ(mesh->vertexCount, 3);
    // Counts and bone indices are split off: one bone (0), two bones (0 and 1), one bone (1).
    EXPECT_EQ(mesh->bones, (std::vector<int>{1, 0, 2, 0, 1, 1, 1}));
    // Four influences with x, y and weight each make 12 numbers.
    EXPECT_EQ(mesh->vertices.size(), 12u);
}

TEST(SkeletonJson, LinkedMeshTakesItsParentsGeometryWithItsOwnPicture) {
    // The red skin comes before the default skin that holds its parent mesh, so the link can only
    // be resolved once the later skin has been read. The link names no skin, and the parent is
    // found in the default one.
    SkeletonData* data = load(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"m"}],
        "skins":[{"name":"red","attachments":{"s":{"m":{"type":"linkedmesh","parent":"m","path":"red-cape"}}}},
                 {"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,1,1],
                   "triangles":[0,1,2],"vertices":[0,0,10,0,10,10]}}}}]})");
    auto* linked = dynamic_cast<MeshAttachment*>(data->findSkin("red")->getAttachment(0, "m"));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->path, "red-cape");
    EXPECT_EQ(linked->vertexCount, 3);
    EXPECT_EQ(linked->triangles.size(), 3u);
    EXPECT_FLOAT_EQ(linked->vertices[2], 10);
}

TEST(SkeletonJson, ScaleMultipliesLengthsButNotAngles) {
    SkeletonData* data = load(readFixture("demo38.json"), nullptr, 0.5f);
    // Halved from 20 in the file. The 90 degree rotation below stays as it is.
    EXPECT_FLOAT_EQ(data->getBones()[1].y, 10);
    EXPECT_FLOAT_EQ(data->getBones()[1].rotation, 90);
    auto* body = static_cast<RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    // The unscaled width is 60. scaleX is a factor, not a length, so it stays 1; halving it too
    // would shrink the picture twice.
    EXPECT_FLOAT_EQ(body->width, 30);
    EXPECT_FLOAT_EQ(body->scaleX, 1);
}

TEST(SkeletonJson, RegionsFindTheirPicturesInTheAtlas) {
    Atlas* atlas = Atlas::createFromText(readFixture("demo.atlas"), "");
    SkeletonData* data = load(readFixture("demo38.json"), atlas);
    auto* body = static_cast<RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    ASSERT_NE(body->region, nullptr);
    EXPECT_EQ(body->region->name, "body");
    // UVs are pixel positions over the page size, 256 wide and 128 high. The bottom edge is at y
    // 82, counted down from the top of the page.
    EXPECT_FLOAT_EQ(body->getUVs()[0], 2 / 256.0f);   // bottom-left u
    EXPECT_FLOAT_EQ(body->getUVs()[1], 82 / 128.0f);  // bottom-left v
}

TEST(SkeletonJson, UnknownKeysAndAttachmentKindsAreIgnored) {
    SkeletonData* data = load(R"({"bones":[{"name":"root","icon":"x","futureKey":[1,2]}],
        "slots":[{"name":"s","bone":"root","visible":false}],
        "physics":[{"name":"p"}],
        "skins":[{"name":"default","attachments":{"s":{"c":{"type":"clipping","vertexCount":0},"p":{"type":"point"}}}}],
        "animations":{"a":{"bones":{"root":{"inherit":[{"time":0.5}],"wobble":[{"time":0.2}]}}}}})");
    EXPECT_EQ(data->getBones().size(), 1u);
    // A clipping attachment is passed over, so its key finds nothing, and load() still sees no
    // error.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "c"), nullptr);
    // The inherit key at 0.5 s gives the length; the unknown "wobble" timeline does not stop the
    // animation from loading.
    EXPECT_FLOAT_EQ(data->findAnimation("a")->getDuration(), 0.5f);
}

// Faults that make a document unusable: each gives empty data and a reason, never a crash.
TEST(SkeletonJson, BrokenDocumentsGiveEmptyDataAndAReason) {
    // In order: no text, cut-off text, a list at the top, no bones key, an empty bone list, a bone
    // without a name, an unknown parent, a repeated bone name, a second bone without a parent, a
    // slot on an unknown bone, and a repeated slot name.
    const char* cases[] = {
        "",
        "{",
        "[1,2,3]",
        "{}",
        R"({"bones":[]})",
        R"({"bones":[{"parent":"x"}]})",
        R"({"bones":[{"name":"root"},{"name":"a","parent":"nobody"}]})",
        R"({"bones":[{"name":"root"},{"name":"root"}]})",
        R"({"bones":[{"name":"root"},{"name":"second"}]})",
        R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"missing"}]})",
        R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"},{"name":"s","bone":"root"}]})",
    };
    for (const char* text : cases) {
        std::string error;
        SkeletonData* data = SkeletonJson::readText(text, nullptr, 1, &error);
        // The data is used right below, so a null pointer has to end the test here.
        ASSERT_NE(data, nullptr) << text;
        EXPECT_TRUE(data->isEmpty()) << text;
        // In the last case the first slot is valid, yet it must not survive: nothing read before
        // the fault is handed out.
        EXPECT_TRUE(data->getSlots().empty()) << text;
        EXPECT_NE(error, "") << text;
    }
}

// Faults inside one attachment or timeline drop only that piece.
TEST(SkeletonJson, BrokenPiecesAreSkippedAndTheRestLoads) {
    // Each attachment but "ok" has one fault. m1 has a triangle index 5 with two vertices, m2 an
    // odd number of uvs, m3 a weight on bone 7 when there is one bone, and b1 three numbers where
    // three vertices need six.
    SkeletonData* data = load(R"({"bones":[{"name":"root","x":"seven","rotation":null}],
        "slots":[{"name":"s","bone":"root","color":"zz00zz00"}],
        "skins":[{"name":"default","attachments":{"s":{
          "m1":{"type":"mesh","uvs":[0,0,1,0],"triangles":[0,1,5],"vertices":[0,0,1,1]},
          "m2":{"type":"mesh","uvs":[0,0,1],"triangles":[],"vertices":[0,0,1]},
          "m3":{"type":"mesh","uvs":[0,0,1,0],"triangles":[0,1,0],"vertices":[1,7,0,0,1,1,0,0,0,1]},
          "b1":{"type":"boundingbox","vertexCount":3,"vertices":[0,0,1]},
          "ok":{"width":2,"height":2}}}}],
        "animations":{"a":{"bones":{"root":{"rotate":"fast","scale":[{"time":"x"},{"time":-4,"x":2}]}},
          "slots":{"s":{"color":[{"color":12}],"attachment":{}}}}, "b":7}})");
    // A value of the wrong type falls back to the default, here 0, and the bone is kept.
    EXPECT_FLOAT_EQ(data->getBones()[0].x, 0);
    // Text that is not hex leaves the slot with the default color.
    EXPECT_EQ(data->getSlots()[0].color, Color4F());
    Skin* skin = data->getDefaultSkin();
    EXPECT_EQ(skin->getAttachment(0, "m1"), nullptr);
    EXPECT_EQ(skin->getAttachment(0, "m2"), nullptr);
    EXPECT_EQ(skin->getAttachment(0, "m3"), nullptr);
    EXPECT_EQ(skin->getAttachment(0, "b1"), nullptr);
    EXPECT_NE(skin->getAttachment(0, "ok"), nullptr);
    // The animation stays although its timelines are malformed, while "b", a number instead of an
    // object, is dropped.
    EXPECT_NE(data->findAnimation("a"), nullptr);
    EXPECT_EQ(data->findAnimation("b"), nullptr);
}

TEST(SkeletonJson, AMissingOrBrokenFileTracesOneMissingLine) {
    TraceCapture trace;
    SkeletonData* missing = SkeletonJson::readFile("no_such_figure.json", nullptr, 1);
    EXPECT_TRUE(missing->isEmpty());
    // This file exists but is not JSON. It is traced under "missing" just like the absent one,
    // once and with its path.
    SkeletonData* broken = SkeletonJson::readFile(skeletontest::fixturePath("demo.atlas"), nullptr, 1);
    EXPECT_TRUE(broken->isEmpty());
    EXPECT_EQ(trace.texts("missing"),
              (std::vector<std::string>{"no_such_figure.json", skeletontest::fixturePath("demo.atlas")}));
}
