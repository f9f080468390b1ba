/*
 * Builds node trees from layout files and layout text and checks the classes, fields and children
 * that result. A node's kind selects a factory in NodeKindRegistry, and the layout's own fields
 * are applied to what the factory made. The two entry points fail differently: createNodeFromText
 * returns null with an error, while createNode traces one missing line and hands back an empty
 * node of the design size. The registry and the texture cache outlive a test, so tests that change
 * them must restore them.
 */
#include "engine/layout/LayoutReader.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Trace.h"
#include "engine/layout/LayoutFields.h"
#include "engine/layout/NodeKindRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"

using namespace engine;

class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::getInstance().clear();
    }
};

TEST_F(LayoutReaderTest, BuildsEveryKindWithItsFields) {
    // Started before the layout is built, so the check at the end covers everything traced on the
    // way.
    TraceCapture trace;
    Node* root = LayoutReader::createNode("sample.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "Scene");
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(root->getContentSize(), Size(1024, 768));
    ASSERT_EQ(root->getChildrenCount(), 5u);

    // The cast gives null both for a missing child and for one of the wrong class, so the
    // assertion below covers the two cases before the pointer is used.
    auto* shade = dynamic_cast<LayerColor*>(root->getChildByName("shade"));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(shade->getOpacity(), 128);
    EXPECT_EQ(shade->getContentSize(), Size(200, 100));

    auto* page = dynamic_cast<Sprite*>(root->getChildByName("page"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTag(), 7);
    EXPECT_EQ(page->getImageName(), "strip.png");
    // The size comes from the picture, which is 4 by 2 pixels; the scale set on the node does not
    // enter into it.
    EXPECT_EQ(page->getContentSize(), Size(4, 2));
    EXPECT_EQ(page->getPosition(), Vec2(512, 384));
    EXPECT_EQ(page->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(page->getScaleX(), 2);
    EXPECT_FLOAT_EQ(page->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(page->getRotation(), 30);
    EXPECT_EQ(page->getLocalZOrder(), 2);
    EXPECT_EQ(page->getUserDataInt(), 4);
    EXPECT_FLOAT_EQ(page->getUserDataFloat(), 1.5f);
    EXPECT_EQ(page->getUserDataString(), "hello");

    // Children are looked up on their own parent: this node and the bar hang below page, not below
    // the root.
    Node* shadow = page->getChildByName("yingzi");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(shadow->getContentSize(), Size(10, 20));
    auto* bar = dynamic_cast<LoadingBar*>(page->getChildByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);

    EXPECT_FLOAT_EQ(root->getChildByName("panel")->getScaleY(), 3);
    auto* sparkle = dynamic_cast<ParticleSystem*>(root->getChildByName("sparkle"));
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getFileName(), "sparkle.plist");
    EXPECT_EQ(sparkle->getPosition(), Vec2(5, 6));
    // The only trace line: the missing picture.
    EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing no_such_picture.png"});
}

TEST_F(LayoutReaderTest, RegisteredKindsAreMadeByTheirFactory) {
    // Copied by value, because find returns a pointer into the registry and the entry is replaced
    // and removed below.
    const NodeKindRegistry::Factory builtIn = *NodeKindRegistry::find("particle");
    std::string seenFile;
    // Adding under a name already in use replaces its factory. The lambda refers to the local
    // seenFile, so it must not stay registered after this test.
    NodeKindRegistry::add("particle", [&seenFile](const LayoutFields& fields) {
        seenFile = fields.text("file");
        Node* node = Node::create();
        node->setName("from factory");
        return node;
    });
    Node* root = LayoutReader::createNode("sample.csb");
    // The factory is given the node's fields, so it can read entries that matter to its kind
    // alone.
    EXPECT_EQ(seenFile, "sparkle.plist");
    // The layout's own name wins over whatever the factory set.
    ASSERT_NE(root->getChildByName("sparkle"), nullptr);

    // Takes out the test's factory; the other kinds must stay registered.
    NodeKindRegistry::remove("particle");
    EXPECT_FALSE(NodeKindRegistry::has("particle"));
    EXPECT_TRUE(NodeKindRegistry::has("loadingBar"));
    TraceCapture trace;
    // An unknown kind does not spoil the layout: the tree is still built, with a plain node in
    // that place.
    root = LayoutReader::createNode("sample.csb");
    // Puts the saved factory back for the tests that follow.
    NodeKindRegistry::add("particle", builtIn);
    // Compares the characters, as getKindName returns a C string and EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(root->getChildByName("sparkle")->getKindName(), "Node");
    EXPECT_TRUE(trace.contains("log layout: node kind \"particle\" is not available, a plain node stands in"));
}

TEST_F(LayoutReaderTest, RootFieldsOverrideTheEditorDefaults) {
    std::string error;
    // Without these two fields the root would have anchor (0, 0) and size 1024 by 768.
    Node* root = LayoutReader::createNodeFromText(R"({"anchor": [0.5, 0.5], "size": [300, 200]})", error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(root->getContentSize(), Size(300, 200));
}

TEST_F(LayoutReaderTest, BrokenLayoutsGiveAnEmptyDesignNodeAndOneMissingLine) {
    // The label what appears in failure messages, to tell which text went wrong.
    struct Case {
        const char* what;
        const char* text;
    };
    // The texts are broken in three ways: not a tree of objects, a value of the wrong type, or a
    // number out of range. A fractional tag is refused, not cut to 1. The last one is valid JSON,
    // but 1e300 is far beyond what a float can hold.
    const Case cases[] = {
        {"bad json", R"({"kind": "node", )"},
        {"root not an object", R"([1, 2])"},
        {"position as text", R"({"position": "10,20"})"},
        {"short position", R"({"children": [{"position": [1]}]})"},
        {"tag as text", R"({"tag": "3"})"},
        {"fractional tag", R"({"tag": 1.5})"},
        {"children not an array", R"({"children": {"kind": "sprite"}})"},
        {"child not an object", R"({"children": [3]})"},
        {"opacity too big", R"({"opacity": 300})"},
        {"colour out of range", R"({"colour": [0, 0, 256]})"},
        {"kind as number", R"({"kind": 4})"},
        {"visible as number", R"({"visible": 1})"},
        {"negative size", R"({"size": [-1, 5]})"},
        {"huge number", R"({"rotation": 1e300})"},
    };
    std::string path = testing::TempDir() + "broken_layout.csb";
    for (const Case& c : cases) {
        std::string error;
        // From text the caller gets null and the reason, and must handle both itself.
        EXPECT_EQ(LayoutReader::createNodeFromText(c.text, error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;

        // Opening for writing empties the file, so one path serves all the cases in turn. It must
        // be closed before the reader opens it, or the text might still sit in the buffer.
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fputs(c.text, file);
        std::fclose(file);
        // Begins after the attempt from text, so it records the file attempt alone.
        TraceCapture trace;
        Node* stand = LayoutReader::createNode(path);
        // From a file the caller gets a usable node even on failure and needs no null check.
        ASSERT_NE(stand, nullptr) << c.what;
        EXPECT_EQ(stand->getChildrenCount(), 0u);
        EXPECT_EQ(stand->getContentSize(), Size(1024, 768));
        // The comparison is exact: one line with the path, and no second line giving the reason.
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing " + path}) << c.what;
    }
    std::remove(path.c_str());
}

TEST_F(LayoutReaderTest, MissingLayoutGivesAnEmptyDesignNode) {
    TraceCapture trace;
    Node* node = LayoutReader::createNode("nowhere.csb");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), Size(1024, 768));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    // A file that does not exist leaves the same trace as a broken one.
    EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing nowhere.csb"});
}

TEST_F(LayoutReaderTest, DeepNestingIsRefused) {
    // The text is well-formed, with its brackets balanced, so nesting is the one thing that can be
    // refused.
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < 200; ++i)
        text += "]}";
    std::string error;
    EXPECT_EQ(LayoutReader::createNodeFromText(text, error), nullptr);
    // Looks for the word in the error, to make sure that the depth caused the refusal and not
    // something else.
    EXPECT_NE(error.find("deep"), std::string::npos);
}
