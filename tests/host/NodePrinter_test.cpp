// The exact formats of the print answers.
#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/NodePrinter.h"

namespace {

// Nodes made by create() are freed with the pool at the end of each test.
class NodePrinter : public testing::Test {
protected:
    ~NodePrinter() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(NodePrinter, NodeLineShowsWorldValues) {
    engine::Node* parent = engine::Node::create();
    // The test holds the parent itself and releases it at the end; the child lives on through its
    // parent.
    parent->retain();
    parent->setPosition(100, 50);
    parent->setScale(2);
    engine::Node* child = engine::Node::create();
    child->setContentSize(engine::Size(10, 20));
    child->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // One third is chosen to show the rounding: 50 + 2 × 1/3 prints as 50.667, while 100 + 2 ×
    // 5.25 prints as 110.5 without trailing zeros.
    child->setPosition(5.25f, 1.0f / 3.0f);
    child->setRotation(-12.5f);
    child->setScaleY(0.5f);
    child->setOpacity(128);
    child->setVisible(false);
    parent->addChild(child);

    // Anchor in world: (100 + 2 × 5.25, 50 + 2 × 1/3); box: 10 × 20 scaled by 2 × (1, 0.5) and rotated.
    std::string line = host::printNode("@a/b", child);
    // Checks the line in two parts and leaves out the box size between them, which the rotation
    // makes an uneven number; the next test covers sizes exactly.
    EXPECT_EQ(line.rfind("> node @a/b visible=0 x=110.5 y=50.667 ", 0), 0u) << line;
    // The scales are the node's own: sx stays 1 although the parent is scaled by 2.
    EXPECT_NE(line.find(" opacity=128 rotation=-12.5 sx=1 sy=0.5 image= actions=0"), std::string::npos) << line;
    parent->release();
}

TEST_F(NodePrinter, UnrotatedBoxSizeIsExact) {
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setContentSize(engine::Size(30, 40));
    // Gives a box of 30 × 1.5 = 45 by 40 × 0.25 = 10.
    node->setScale(1.5f, 0.25f);
    EXPECT_EQ(host::printNode("@x", node),
              "> node @x visible=1 x=0 y=0 w=45 h=10 opacity=255 rotation=0 sx=1.5 sy=0.25 image= actions=0");
    node->release();
}

TEST_F(NodePrinter, MissingNodeSaysNone) {
    EXPECT_EQ(host::printNode("@**/page", nullptr), "> node @**/page none");
    // A missing node still gives a tree answer of one line, the same as the single-node answer.
    EXPECT_EQ(host::printTree("@**/page", nullptr), std::vector<std::string>{"> node @**/page none"});
}

TEST_F(NodePrinter, TreeIndentsTwoSpacesPerLevel) {
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    engine::Node* host = engine::Node::create();
    host->setName("GameScene");
    scene->addChild(host);
    engine::Node* layout = engine::Node::create();
    layout->setTag(1112);
    layout->setPosition(10, 20);
    host->addChild(layout);
    engine::Node* hidden = engine::Node::create();
    hidden->setName("page");
    hidden->setVisible(false);
    // Printed in world values: 10 + 1.5 gives 11.5 and 20 + 2 gives 22. The node is invisible but
    // must still be listed.
    hidden->setPosition(1.5f, 2);
    layout->addChild(hidden);
    engine::Node* back = engine::Node::create();
    back->setName("bg");
    // Added last but with z -1, so it has to be printed before the layout: the tree follows child
    // order.
    host->addChild(back, -1);

    // The answer mark stands alone in the first entry, and the node lines after it carry only
    // their indent.
    std::vector<std::string> expected{
        "> ",
        "Node name=GameScene tag=-1 image= visible=1 x=0 y=0",
        "  Node name=bg tag=-1 image= visible=1 x=0 y=0",
        "  Node name= tag=1112 image= visible=1 x=10 y=20",
        "    Node name=page tag=-1 image= visible=0 x=11.5 y=22",
    };
    EXPECT_EQ(host::printTree("@", host), expected);
    scene->release();
}

TEST_F(NodePrinter, HouseAndSettingAnswers) {
    EXPECT_EQ(host::printHouse(21), "> house 21");
    std::string value = "true";
    // The value is passed by pointer so that a setting without one, given as null, can print as
    // none.
    EXPECT_EQ(host::printSetting("isFirstTimes", &value), "> setting isFirstTimes true");
    EXPECT_EQ(host::printSetting("level", nullptr), "> setting level none");
}

}  // namespace
