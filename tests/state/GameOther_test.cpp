// Window scales, hit tests and the decimal reader of GameOther.
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "state/GameOther.h"
#include "support/EngineFixture.h"

namespace {

// Pins down GameOther's scale, hit test and text reading rules with exact numbers on small node
// trees. The hit tests take world points, and makeTarget gives several of them the same 100 x 50
// node, so their points can be read against its edges: x 200 to 300 and y 100 to 150. The last two
// tests need no scene and run without the fixture.
class GameOtherTest : public testsupport::EngineFixture {};

// The scales are relative to 1024 x 768: width is w / 1024, height is h / 768, small the lesser
// and big the greater. For 1920 x 1080 that is 1.875 and 1.40625.
struct ScaleCase {
    float w, h;
    float small, big, width, height;
};

TEST_F(GameOtherTest, WindowScalesFollowTheWindow) {
    const ScaleCase cases[] = {
        {1024, 768, 1, 1, 1, 1},
        {2048, 1536, 2, 2, 2, 2},
        {1920, 1080, 1.40625f, 1.875f, 1.875f, 1.40625f},
        {800, 1280, 0.78125f, 1.6666666f, 0.78125f, 1.6666666f},
    };
    for (const ScaleCase& c : cases) {
        director->setWinSize(engine::Size(c.w, c.h));
        EXPECT_FLOAT_EQ(GameOther::getWindowSmallScale(), c.small) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindowBigScale(), c.big) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindwoWidthScale(), c.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(GameOther::getWindwoHeightScale(), c.height) << c.w << "x" << c.h;
    }
}

TEST_F(GameOtherTest, NodeToParentScaleMultipliesAncestors) {
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    outer->setScale(2, 3);
    inner->setScale(0.5f, 2);
    outer->addChild(inner);
    scene->addChild(outer);
    // The node's own scale counts too: x is 0.5 x 2 = 1 and y is 2 x 3 = 6.
    engine::Vec2 s = GameOther::getNodeToParentScale(inner);
    EXPECT_FLOAT_EQ(s.x, 1);
    EXPECT_FLOAT_EQ(s.y, 6);
}

// A 100 x 50 node whose content starts at world (200, 100), anchor in the middle.
engine::Node* makeTarget(engine::Node* parent) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(250, 125);
    parent->addChild(node);
    return node;
}

struct HitCase {
    const char* what;
    engine::Vec2 point;
    bool click;     // getIsClickNode
    bool finger45;  // getIsClickRectNode with a = 45
    bool button20;  // getIsClickButtonMediatorNode
};

// The finger is a square around the point, and one of 20 reaches 10 each way. (310, 160) is 10
// right of the node and 10 above it, about 14 in a straight line, and still counts; 11 each way
// misses. A finger of 45 reaches 22 but not 23.
TEST_F(GameOtherTest, HitTestsCountEdgesAsInsideAndFingersAsSquares) {
    engine::Node* target = makeTarget(scene);
    const HitCase cases[] = {
        {"centre", {250, 125}, true, true, true},
        {"bottom-left corner", {200, 100}, true, true, true},
        {"right edge", {300, 125}, true, true, true},
        {"top edge", {250, 150}, true, true, true},
        {"just right of the edge", {301, 125}, false, true, true},
        {"half a 45 finger away (22)", {322, 125}, false, true, false},
        {"23 away", {323, 125}, false, false, false},
        {"10 away is the 20 finger's reach", {310, 160}, false, true, true},
        {"11 away", {311, 161}, false, true, false},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(GameOther::getIsClickNode(target, c.point), c.click) << c.what;
        EXPECT_EQ(GameOther::getIsClickRectNode(target, c.point, 45), c.finger45) << c.what;
        EXPECT_EQ(GameOther::getIsClickButtonMediatorNode(target, c.point), c.button20) << c.what;
    }
}

TEST_F(GameOtherTest, HiddenTransparentOrUnderHiddenParentIsNeverHitUnlessUnchecked) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    engine::Node* target = makeTarget(parent);
    const engine::Vec2 centre(250, 125);
    struct Case {
        const char* what;
        void (*apply)(engine::Node* target, engine::Node* parent);
    } cases[] = {
        {"hidden", [](engine::Node* t, engine::Node*) { t->setVisible(false); }},
        {"opacity 0", [](engine::Node* t, engine::Node*) { t->setOpacity(0); }},
        {"parent hidden", [](engine::Node*, engine::Node* p) { p->setVisible(false); }},
    };
    for (const Case& c : cases) {
        // Undoes the case before, so that one cause alone hides the target.
        target->setVisible(true);
        target->setOpacity(255);
        parent->setVisible(true);
        c.apply(target, parent);
        EXPECT_FALSE(GameOther::getIsClickNode(target, centre)) << c.what;
        EXPECT_FALSE(GameOther::getIsClickRectNode(target, centre, 45)) << c.what;
        EXPECT_FALSE(GameOther::getIsClickButtonMediatorNode(target, centre)) << c.what;
        // The same point hits once the last argument is true, so it was the visibility and not the
        // position that refused it.
        EXPECT_TRUE(GameOther::getIsClickNode(target, centre, true)) << c.what;
        EXPECT_TRUE(GameOther::getIsClickRectNode(target, centre, 45, true)) << c.what;
    }
    EXPECT_FALSE(GameOther::getIsClickNode(nullptr, centre, true));
}

// A button popping in from scale 0 has no inverse transform; it must not catch touches anywhere.
TEST_F(GameOtherTest, ANodeScaledToNothingIsHitNowhere) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 50));
    target->setPosition(900, 600);
    scene->addChild(target);
    // One axis at 0 is enough to leave the transform without an inverse, so each axis is tried
    // alone too.
    for (const auto& scale : {engine::Vec2(0, 0), engine::Vec2(0, 1), engine::Vec2(1, 0)}) {
        target->setScale(scale.x, scale.y);
        // One point is far from the node and the other is the node's own position, where a hit
        // would be most likely.
        for (const engine::Vec2& p : {engine::Vec2(10, 10), engine::Vec2(900, 600)}) {
            EXPECT_FALSE(GameOther::getIsClickNode(target, p, true)) << scale.x << "," << scale.y;
            EXPECT_FALSE(GameOther::getIsClickRectNode(target, p, 45, true)) << scale.x << "," << scale.y;
            EXPECT_FALSE(GameOther::getIsClickButtonMediatorNode(target, p)) << scale.x << "," << scale.y;
        }
    }
    target->setScale(1);
    // At scale 1 the node covers x 900 to 1000 and y 600 to 650.
    EXPECT_TRUE(GameOther::getIsClickNode(target, engine::Vec2(950, 620)));
}

TEST_F(GameOtherTest, WorldScaledClickUsesTheScaledContent) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 50));
    target->setScale(0.5f);
    scene->addChild(target);
    // The content covers world (0..50, 0..25); in local space that is (0..100, 0..50).
    EXPECT_TRUE(GameOther::getIsClickNode(target, engine::Vec2(40, 20)));
    // World (40, 20) is local (80, 40), inside the full 100 x 50 but outside the scaled 50 x 25.
    // World (20, 10) is local (40, 20) and fits both.
    EXPECT_FALSE(GameOther::getIsClickNode(target, engine::Vec2(40, 20), false, true));
    EXPECT_TRUE(GameOther::getIsClickNode(target, engine::Vec2(20, 10), false, true));
}

TEST_F(GameOtherTest, ChildClickSkipsNoclickChildren) {
    engine::Node* holder = engine::Node::create();
    // The holder is 10 x 10 and far from the point tested, so a hit can come from the children
    // alone.
    holder->setContentSize(engine::Size(10, 10));
    scene->addChild(holder);
    engine::Node* cover = makeTarget(holder);
    cover->setName("noclick");
    EXPECT_FALSE(GameOther::getIsChildClickNode(holder, engine::Vec2(250, 125)));
    engine::Node* item = makeTarget(holder);
    item->setName("item");
    EXPECT_TRUE(GameOther::getIsChildClickNode(holder, engine::Vec2(250, 125)));
    // A hidden holder is refused even with the last argument true, unlike a hidden node in
    // getIsClickNode.
    holder->setVisible(false);
    EXPECT_FALSE(GameOther::getIsChildClickNode(holder, engine::Vec2(250, 125), true));
}

TEST_F(GameOtherTest, RewardLockIsADirectChildNamedRewardLock) {
    engine::Node* item = engine::Node::create();
    EXPECT_FALSE(GameOther::isRewardLock(item));
    engine::Node* badge = engine::Node::create();
    badge->setName("RewardLock");
    item->addChild(badge);
    EXPECT_TRUE(GameOther::isRewardLock(item));
    EXPECT_FALSE(GameOther::isRewardLock(nullptr));
}

// Characters other than digits and the point are dropped: a1b2 gives 12, and -2.5 loses its sign
// and gives 2.5. Two points, or a point with no digit before or after it, give 0, which a caller
// cannot tell from a real 0.
TEST(GameOtherToFloat, ReadsTheGamesDecimals) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"7", 7}, {"0.05", 0.05f}, {"3.25", 3.25f}, {"12.5", 12.5f}, {"1.2.3", 0}, {".5", 0},         {"5.", 0},
        {"", 0},  {"a1b2", 12},    {"100", 100},    {"-2.5", 2.5f},  {"0.0", 0},   {"10.01", 10.01f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GameOther::to_float(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(GameOtherPlist, PlatformPlistAddsTheAndroidSuffix) {
    EXPECT_EQ(GameOther::getPlatformPlist("fire"), "fire_android.plist");
}

}  // namespace
