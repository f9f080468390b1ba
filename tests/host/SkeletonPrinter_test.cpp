// The anim and slots answers for what the houses seldom show: several tracks, a finished one-shot,
// a figure under a faded parent.
#include "host/SkeletonPrinter.h"

#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "support/EngineFixture.h"

namespace {

const std::string kPack = std::string(TULA_SOURCE_ASSETS) + "/skeletons/";

class SkeletonPrinterTest : public testsupport::EngineFixture {
protected:
    // The base SetUp has to run first, because `scene` is used right after it. The figure hangs
    // under a plain parent so that a test can fade the parent and leave the figure's own opacity
    // alone.
    void SetUp() override {
        EngineFixture::SetUp();
        parent = engine::Node::create();
        scene->addChild(parent);
        figure = engine::SkeletonNode::createWithFile(kPack + "skeleton_test.json", kPack + "skeleton_test.atlas");
        parent->addChild(figure);
    }

    engine::Node* parent = nullptr;
    engine::SkeletonNode* figure = nullptr;
};

TEST_F(SkeletonPrinterTest, AnimListsEveryBusyTrackInOrderWithItsQueue) {
    // With no animation set the answer is just the heading line, which already names the default
    // skin.
    EXPECT_EQ(host::printAnim("@fig", figure), std::vector<std::string>{"> anim @fig skin=default"});

    figure->setSkin("pifu2");
    // Track 2 is filled before track 0, so the expected order shows that the answer goes by track
    // number and not by the order of the calls.
    figure->setAnimation(2, "daiji", true);
    figure->addAnimation(2, "donghua", false);
    figure->setAnimation(0, "donghua", false);
    // 45 frames at 60 a second make the 0.750 in the answer. By then the one-shot on track 0 has
    // finished but is still listed, with done=1, and the second animation of track 2 is still
    // waiting in its queue.
    frames(45);
    const std::vector<std::string> expected{
        "> anim @fig skin=pifu2",
        "> track 0 donghua time=0.750 loop=0 done=1",
        "> track 2 daiji time=0.750 loop=1 done=0",
        "> queued 2 donghua loop=0",
    };
    EXPECT_EQ(host::printAnim("@fig", figure), expected);
}

TEST_F(SkeletonPrinterTest, SlotsShowTheirAttachmentAndAlphaUnderTheCascadedOpacity) {
    figure->setSkin("pifu1");
    parent->setOpacity(128);
    // The slot's own alpha multiplies the opacity that comes down from the parent: 128 * 0.5 gives
    // 64 for body. Slots at full alpha show the parent's 128, and glow shows its 96 although
    // nothing is attached to it.
    figure->findSlot("body")->color.a = 0.5f;
    const std::vector<std::string> expected{
        "> slot cape attachment=cape alpha=128", "> slot body attachment=body alpha=64",
        "> slot head attachment=head alpha=128", "> slot hat attachment=hat-red alpha=128",
        "> slot glow attachment=none alpha=96",  "> slot hitbox attachment=hitbox alpha=128",
    };
    EXPECT_EQ(host::printSlots("@fig", figure), expected);
}

TEST_F(SkeletonPrinterTest, NodesThatAreNoFigureAnswerNone) {
    // A skeleton node without data is still a figure to printAnim, which answers skin=none, while
    // printSlots has nothing to list and answers none, as it does for a plain node or a null
    // pointer.
    engine::SkeletonNode* empty = engine::SkeletonNode::createWithData(nullptr);
    EXPECT_EQ(host::printAnim("@p", parent), std::vector<std::string>{"> anim @p none"});
    EXPECT_EQ(host::printAnim("@p", nullptr), std::vector<std::string>{"> anim @p none"});
    EXPECT_EQ(host::printAnim("@e", empty), std::vector<std::string>{"> anim @e skin=none"});
    EXPECT_EQ(host::printSlots("@p", parent), std::vector<std::string>{"> slots @p none"});
    EXPECT_EQ(host::printSlots("@p", nullptr), std::vector<std::string>{"> slots @p none"});
    EXPECT_EQ(host::printSlots("@e", empty), std::vector<std::string>{"> slots @e none"});
}

}  // namespace
