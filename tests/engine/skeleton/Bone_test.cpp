/*
 * Builds small bone chains from JSON, updates their world transforms and compares the results with
 * values worked out by hand. Each bone ends up with a 2x2 matrix and a world position, made from
 * its own pose, its parent's transform and the placement of the skeleton. These world values are
 * valid only after updateWorldTransform, which must follow any change to the placement.
 */
#include "engine/skeleton/Bone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;

namespace {

struct ChainCase {
    const char* name;
    const char* bones;  // JSON array; the last bone is checked
    float skeletonX, skeletonY, skeletonScaleX, skeletonScaleY;
    bool flipX;
    // The columns of the matrix are the bone's axes: (a, c) is where local x points and (b, d)
    // where local y points. A turn of 90 degrees gives a = 0, b = -1, c = 1, d = 0.
    float a, b, c, d, worldX, worldY;
};

const float kCos30 = std::cos(30 * 3.14159265f / 180), kSin30 = 0.5f;
// The y axis starts 90 degrees ahead of x, so rotation 30 with shearY 20 puts it at 30 + 90 + 20 =
// 140 degrees while x stays at 30.
const float kCos140 = std::cos(140 * 3.14159265f / 180), kSin140 = std::sin(140 * 3.14159265f / 180);

// Child offsets pass through the parent's full transform even where its rotation or scale is not
// inherited. In the noRotationOrReflection case, 5 along a parent axis doubled and turned upwards
// adds 10 to y, giving (10, 10). In the placement case the root's y of 20 becomes 50 + 20 * -1 =
// 30.
const ChainCase kChains[] = {
    {"rotated parent carries the child", R"([{"name":"r"},{"name":"a","parent":"r","x":10,"rotation":90},
        {"name":"b","parent":"a","x":5}])",
     0, 0, 1, 1, false, 0, -1, 1, 0, 10, 5},
    {"scaled parent stretches the child", R"([{"name":"r"},{"name":"a","parent":"r","x":10,"scaleX":2},
        {"name":"b","parent":"a","x":5}])",
     0, 0, 1, 1, false, 2, 0, 0, 1, 20, 0},
    {"noScale keeps the position but drops the scale",
     R"([{"name":"r"},{"name":"a","parent":"r","x":10,"scaleX":2},
        {"name":"b","parent":"a","x":5,"transform":"noScale"}])",
     0, 0, 1, 1, false, 1, 0, 0, 1, 20, 0},
    {"onlyTranslation ignores the parent's rotation",
     R"([{"name":"r"},{"name":"a","parent":"r","x":10,"rotation":90},
        {"name":"b","parent":"a","x":5,"inherit":"onlyTranslation"}])",
     0, 0, 1, 1, false, 1, 0, 0, 1, 10, 5},
    {"noRotationOrReflection keeps the parent's scale", R"([{"name":"r"},
        {"name":"a","parent":"r","x":10,"rotation":90,"scaleX":2},
        {"name":"b","parent":"a","x":5,"transform":"noRotationOrReflection"}])",
     0, 0, 1, 1, false, 2, 0, 0, 1, 10, 10},
    {"shear turns the y axis further", R"([{"name":"r"},{"name":"a","parent":"r","rotation":30,"shearY":20}])", 0, 0, 1,
     1, false, kCos30, kCos140, kSin30, kSin140, 0, 0},
    {"skeleton placement moves and scales the root", R"([{"name":"r","y":20}])", 100, 50, 2, -1, false, 2, 0, 0, -1,
     100, 30},
    {"flip x mirrors the chain", R"([{"name":"r"},{"name":"a","parent":"r","x":10}])", 0, 0, 1, 1, true, -1, 0, 0, 1,
     -10, 0},
    {"the worked example's body bone", R"([{"name":"root"},{"name":"body","parent":"root","y":20,"rotation":90}])", 0,
     0, 1, 1, false, 0, -1, 1, 0, 0, 20},
};

}  // namespace

TEST(Bone, WorldTransformsOfASmallChain) {
    for (const ChainCase& c : kChains) {
        SkeletonData* data = skeletontest::load(std::string(R"({"bones":)") + c.bones + "}");
        Skeleton skeleton(data);
        skeleton.x = c.skeletonX;
        skeleton.y = c.skeletonY;
        skeleton.scaleX = c.skeletonScaleX;
        skeleton.scaleY = c.skeletonScaleY;
        skeleton.setFlipX(c.flipX);
        // Runs after placement and flip are set, since both enter the root's transform and pass
        // from there down the chain.
        skeleton.updateWorldTransform();
        const Bone& bone = skeleton.getBones().back();
        EXPECT_NEAR(bone.a, c.a, 1e-4) << c.name;
        EXPECT_NEAR(bone.b, c.b, 1e-4) << c.name;
        EXPECT_NEAR(bone.c, c.c, 1e-4) << c.name;
        EXPECT_NEAR(bone.d, c.d, 1e-4) << c.name;
        EXPECT_NEAR(bone.worldX, c.worldX, 1e-4) << c.name;
        EXPECT_NEAR(bone.worldY, c.worldY, 1e-4) << c.name;
    }
}

TEST(Bone, WorldRotationScaleAndPointConversions) {
    SkeletonData* data = skeletontest::load(
        R"({"bones":[{"name":"r"},{"name":"a","parent":"r","x":10,"y":4,"rotation":90,"scaleX":3}]})");
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    const Bone& bone = skeleton.getBones()[1];
    EXPECT_NEAR(bone.getWorldRotationX(), 90, 1e-4);
    EXPECT_NEAR(bone.getWorldScaleX(), 3, 1e-4);
    EXPECT_NEAR(bone.getWorldScaleY(), 1, 1e-4);
    float wx, wy, lx, ly;
    bone.localToWorld(2, 0, wx, wy);
    // Local x is stretched by 3 and points up, so (2, 0) moves 6 upwards from (10, 4) and lands on
    // (10, 10).
    EXPECT_NEAR(wx, 10, 1e-4);
    EXPECT_NEAR(wy, 10, 1e-4);
    // Going back must undo the scale as well as the turn, so this needs the inverse of the whole
    // matrix.
    bone.worldToLocal(wx, wy, lx, ly);
    EXPECT_NEAR(lx, 2, 1e-4);
    EXPECT_NEAR(ly, 0, 1e-4);
    EXPECT_EQ(bone.getWorldPosition(), Vec2(10, 4));
}
