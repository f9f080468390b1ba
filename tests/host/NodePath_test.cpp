// Node paths resolved on a small tree: names, tags, indexes, pictures, "**" and "@@".
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/NodePath.h"

namespace {

using engine::Node;

// The tree repeats the name "page" at two depths and gives child order a different sequence from
// the order of adding, so a wrong search order finds a wrong node.
class NodePathTest : public testing::Test {
protected:
    // scene
    //   host "GameScene"
    //     layout #1112
    //       page (z 1)
    //         bottle1
    //       panel (z 0) ~ a sprite showing "anniu3.png"
    //         page  (deeper "page", earlier in child order)
    //     menu #1113
    //   popup #1115
    void SetUp() override {
        scene = engine::Scene::create();
        // The scene is held by this reference until TearDown, and through it the nodes added below
        // it; the pool is cleared only after that reference is released.
        scene->retain();
        host = named(scene, "GameScene");
        layout = named(host, "layout");
        layout->setTag(1112);
        // Added before the panel but with a higher z, so the panel still comes first among the
        // layout's children.
        page = named(layout, "page", 1);
        bottle = named(page, "bottle1");
        panel = engine::Sprite::create();
        // A single white pixel is enough: "~" segments look at the texture's name, which is set by
        // hand, so no picture file is needed.
        auto* texture = new engine::Texture2D();
        uint8_t pixel[4] = {255, 255, 255, 255};
        texture->initWithData(pixel, 1, 1, false);
        texture->setName("anniu3.png");
        panel->setTexture(texture);
        texture->release();
        panel->setName("panel");
        layout->addChild(panel, 0);
        innerPage = named(panel, "page");
        menu = named(host, "menu");
        menu->setTag(1113);
        popup = named(scene, "popup");
        popup->setTag(1115);
    }
    void TearDown() override {
        scene->release();
        engine::AutoreleasePool::getInstance().clear();
    }

    static Node* named(Node* parent, const char* name, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // Keeps two outcomes apart: a path that does not parse fails the test, while one that parses
    // but matches nothing returns null. The member called host does not get in the way of host::,
    // since a name before :: is never looked up as a variable.
    Node* find(const std::string& text) {
        std::string error;
        auto path = host::NodePath::parse(text, &error);
        EXPECT_TRUE(path) << text << ": " << error;
        return path ? path->resolve(host, scene) : nullptr;
    }

    engine::Scene* scene = nullptr;
    Node* host = nullptr;
    Node* layout = nullptr;
    Node* page = nullptr;
    Node* bottle = nullptr;
    engine::Sprite* panel = nullptr;
    Node* innerPage = nullptr;
    Node* menu = nullptr;
    Node* popup = nullptr;
};

TEST_F(NodePathTest, ResolvesEachKindOfSegment) {
    struct Case {
        const char* path;
        Node* expected;
    };
    const Case cases[] = {
        {"@", host},
        {"@layout", layout},
        {"@#1112/page/bottle1", bottle},
        {"@/#1113", menu},
        {"@#1112/[0]", panel},  // z 0 comes before z 1 in child order
        {"@#1112/[1]", page},
        {"@#1112/~anniu3.png/page", innerPage},
        {"@**/bottle1", bottle},
        {"@#1112/**/bottle1", bottle},
        {"@**/**/bottle1", bottle},
        {"@**/#1113", menu},
        {"@**/~anniu3.png", panel},
        {"@@", scene},
        {"@@/#1115", popup},
        {"@@/GameScene/menu", menu},
        {"@@/**/bottle1", bottle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find(c.path), c.expected) << c.path;
    }
}

TEST_F(NodePathTest, AnyDepthTakesTheFirstMatchInDepthFirstChildOrder) {
    // The panel's "page" comes first depth-first, before the layout's own "page".
    EXPECT_EQ(find("@**/page"), innerPage);
    EXPECT_EQ(find("@**/page/bottle1"), bottle);  // the first "page" has no bottle: the search goes on
}

TEST_F(NodePathTest, PathsThatMatchNothingGiveNull) {
    // Each path fails for its own reason: "@popup" lies outside the host, "@@/#1112" is a level
    // too deep for the scene's children, and "@layout/bottle1" leaves out the page between.
    for (const char* text :
         {"@nothing", "@#1112/[5]", "@#9999", "@layout/bottle1", "@**/~none.png", "@popup", "@@/#1112"}) {
        EXPECT_EQ(find(text), nullptr) << text;
    }
}

TEST(NodePathParse, RejectsMalformedPaths) {
    // A slash right after "@" is allowed, as in "@/#1113", but a segment must follow it, so "@/"
    // is refused. Each refusal must also fill in the error text.
    for (const char* text : {"", "page", "@a//b", "@#", "@#12x", "@[x]", "@[2", "@~", "@a/", "@/"}) {
        std::string error;
        EXPECT_FALSE(host::NodePath::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
