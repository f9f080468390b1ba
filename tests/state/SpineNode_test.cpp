// The skeleton node's part swap, and the skeleton hit tests built on it.
#include <gtest/gtest.h>

#include "engine/skeleton/Attachment.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"
#include "support/EngineFixture.h"

namespace {

// Each test gets a fresh figure standing in the scene at (300, 200) and asks either what a slot
// holds after a part swap or whether a world point hits. The swap tests call replacementParts and
// read the slot back by attachment name. The hit tests take their points from the figure's own
// position and transform, so they hold wherever it stands.
class SpineNodeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        figure = SpineNode::createWithFile("skeleton_test.json", "skeleton_test.atlas", 1);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the figure
        // without a null check.
        ASSERT_NE(figure, nullptr);
        scene->addChild(figure);
        figure->setPosition(300, 200);
        figure->update(0);
    }
    // The slot must exist in the skeleton; one that holds no attachment reads as an empty string.
    std::string shownIn(const std::string& slot) const {
        engine::Attachment* attachment = figure->findSlot(slot)->getAttachment();
        return attachment ? attachment->getName() : std::string();
    }
    SpineNode* figure = nullptr;
};

TEST_F(SpineNodeTest, SwapsOneSlotToAnotherSkinsPart) {
    EXPECT_TRUE(figure->replacementParts("pifu2", "hat"));
    EXPECT_EQ(shownIn("hat"), "hat-blue");
    EXPECT_TRUE(figure->replacementParts("pifu1", "hat"));
    EXPECT_EQ(shownIn("hat"), "hat-red");
    EXPECT_TRUE(figure->replacementParts("pifu1", "body")) << "a skin without that part keeps the slot";
    EXPECT_EQ(shownIn("body"), "body");
}

TEST_F(SpineNodeTest, UnknownSkinOrSlotChangesNothing) {
    const struct {
        const char* skin;
        const char* slot;
    } cases[] = {{"", "hat"}, {"pifu9", "hat"}, {"pifu1", "wing"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(figure->replacementParts(c.skin, c.slot)) << c.skin << "/" << c.slot;
        // No swap has succeeded on this figure, so its hat slot is still empty, and a part put
        // there by a refused call would show.
        EXPECT_EQ(shownIn("hat"), "") << c.skin << "/" << c.slot;
    }
}

TEST_F(SpineNodeTest, GameOtherSwapsEverySlotOfTheList) {
    // The refused name stands between two real slots: it must neither stop the list nor disturb
    // its neighbours.
    GameOther::replacementParts(figure, "pifu2", {"hat", "wing", "body"});
    EXPECT_EQ(shownIn("hat"), "hat-blue");
    EXPECT_EQ(shownIn("body"), "body");
}

TEST_F(SpineNodeTest, SlotHitTestsByAttachmentKind) {
    const engine::Vec2 outside(1000, 1000);
    EXPECT_FALSE(GameOther::getIsSlotNode(figure, "hitbox", figure->convertToWorldSpace(engine::Vec2())))
        << "bounding box";
    EXPECT_FALSE(GameOther::getIsSlotNode(figure, "glow", figure->convertToWorldSpace(engine::Vec2()))) << "empty slot";
    EXPECT_FALSE(GameOther::getIsSlotNode(figure, "no_slot", figure->getPosition()));
    EXPECT_FALSE(GameOther::getIsSlotNode(nullptr, "body", figure->getPosition()));
    // A region's rectangle is centred on its own (x, y), 60 x 80 here.
    const engine::Vec2 bodyCentre = figure->convertToWorldSpace(engine::Vec2(30, 0));
    EXPECT_TRUE(GameOther::getIsSlotNode(figure, "body", bodyCentre));
    // Half of 60 x 80 is 30 x 40, so this point is the corner itself and still counts, while 31 to
    // the right is one past the edge.
    EXPECT_TRUE(GameOther::getIsSlotNode(figure, "body", bodyCentre + engine::Vec2(30, 40)));
    EXPECT_FALSE(GameOther::getIsSlotNode(figure, "body", bodyCentre + engine::Vec2(31, 0)));
    EXPECT_FALSE(GameOther::getIsSlotNode(figure, "body", outside));
}

TEST_F(SpineNodeTest, SkeletonBoxHitTests) {
    const engine::Rect box = figure->getBoundingBox();
    ASSERT_GT(box.size.width, 0);
    // Unanchored, the box starts at the node's own origin.
    EXPECT_TRUE(GameOther::getIsSkeletonNode(figure, figure, figure->getPosition() + engine::Vec2(1, 1)));
    EXPECT_FALSE(GameOther::getIsSkeletonNode(figure, figure, figure->getPosition() - engine::Vec2(1, 1)));
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(GameOther::getIsSkeletonNode(figure, figure, figure->getPosition() - engine::Vec2(1, 1), true));
    // The two results fit a square of side 45 around the figure's position: it reaches 22.5 each
    // way, so 10 is in and 30 is out.
    EXPECT_TRUE(GameOther::getIsSkeletonRectNode(figure, figure->getPosition() - engine::Vec2(10, 10), 45));
    EXPECT_FALSE(GameOther::getIsSkeletonRectNode(figure, figure->getPosition() - engine::Vec2(30, 30), 45));
    figure->setVisible(false);
    EXPECT_FALSE(GameOther::getIsSkeletonNode(figure, figure, figure->getPosition() + engine::Vec2(1, 1)));
    EXPECT_FALSE(GameOther::getIsSkeletonRectNode(figure, figure->getPosition(), 45));
}

}  // namespace
