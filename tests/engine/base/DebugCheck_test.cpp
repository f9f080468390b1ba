// Misuse of the scene graph and the actions: with the debug checks on it stops the program with
// one line naming the misuse; with them off the call is refused and the tree stays as it was.
#include "engine/base/DebugCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/MoveBy.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The cases are plain lambdas outside the fixture and cannot reach its protected members, so the
// test hands them the nodes in this struct.
struct Tree {
    Node* scene;
    Node* a;
    Node* b;
    Node* c;
    Node* stranger;
    Action* running;
};

// The scene holds a and b; a holds c. A misuse is tried on these.
class Misuse : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        a = named("a");
        b = named("b");
        c = named("c");
        scene->addChild(a);
        scene->addChild(b);
        a->addChild(c);
        stranger = named("stranger");
        // No parent holds this node, so the fixture keeps its own reference until TearDown gives
        // it back.
        stranger->retain();
        // One second is far longer than the frames a test runs, so the action is still counted on
        // c in both descriptions.
        move = MoveBy::create(1.0, Vec2(10, 0));
        c->runAction(move);
        frames(1);
    }

    void TearDown() override {
        // Released before the base class takes the engine down.
        stranger->release();
        EngineFixture::TearDown();
    }

    Tree tree() const { return Tree{scene, a, b, c, stranger, move}; }

    static Node* named(const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        return node;
    }

    // The tree below the scene with each node's running actions, and the running scene.
    std::string describe() const {
        // Name and action count, then the children in brackets: a with its child c reads
        // "a:0(c:1)".
        std::string text = describe(scene);
        return text + (director->getRunningScene() == scene ? " scene running" : " scene replaced");
    }
    static std::string describe(const Node* node) {
        std::string text = node->getName() + ":" + std::to_string(node->getNumberOfRunningActions());
        if (node->getChildrenCount() == 0)
            return text;
        text += "(";
        for (const Node* child : node->getChildren())
            text += describe(child) + " ";
        // Each child leaves a space behind it; the last one becomes the closing bracket. The early
        // return above ensures there is at least one child.
        text.back() = ')';
        return text;
    }

    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* stranger = nullptr;  // in no tree
    Action* move = nullptr;    // running on c
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The message goes unescaped into a regular expression, where brackets or asterisks would take on
// a special meaning.
struct MisuseCase {
    const char* name;
    std::function<void(const Tree&)> misuse;
    const char* message;
};

// Both tests below run over this table, so a new row is checked with and without the handler. The
// stranger is used for adding a node to itself because it has no parent, which leaves only the
// ancestor rule to break. The name "c2" would show in the description if a refused call had still
// renamed c.
const MisuseCase kCases[] = {
    {"NullChild", [](const Tree& t) { t.a->addChild(nullptr); }, "Node::addChild: the child is null"},
    {"NullChildWithTag", [](const Tree& t) { t.a->addChild(nullptr, 1, 7); }, "Node::addChild: the child is null"},
    {"ChildThatHasAParent", [](const Tree& t) { t.b->addChild(t.c); },
     "Node::addChild: the child already has a parent; remove it from there first"},
    {"ChildThatHasAParentWithName", [](const Tree& t) { t.b->addChild(t.c, 0, "c2"); },
     "Node::addChild: the child already has a parent; remove it from there first"},
    {"ItselfAsChild", [](const Tree& t) { t.stranger->addChild(t.stranger); },
     "Node::addChild: the child is this node or one of its ancestors"},
    {"AncestorAsChild", [](const Tree& t) { t.c->addChild(t.scene); },
     "Node::addChild: the child is this node or one of its ancestors"},
    {"RemoveNullChild", [](const Tree& t) { t.a->removeChild(nullptr, true); }, "Node::removeChild: the child is null"},
    {"RemoveWhatIsNotAChild", [](const Tree& t) { t.b->removeChild(t.c, true); },
     "Node::removeChild: the node is not a child of this node"},
    {"ReorderWhatIsNotAChild", [](const Tree& t) { t.b->reorderChild(t.c, 5); },
     "Node::reorderChild: the node is not a child of this node"},
    {"RunNullAction", [](const Tree& t) { t.a->runAction(nullptr); }, "Node::runAction: the action is null"},
    {"RunARunningAction", [](const Tree& t) { t.b->runAction(t.running); },
     "ActionManager::addAction: the action is already running; run a clone"},
    {"ReplaceSceneWithNull", [](const Tree&) { Director::getInstance()->replaceScene(nullptr); },
     "Director::replaceScene: the scene is null"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of MisuseCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const MisuseCase& misuse, std::ostream* out) { *out << misuse.name; }

class MisuseCases : public Misuse, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(MisuseCases, StopsTheTestBuildWithOneLineNamingIt) {
    if (!debugChecksOn())
        GTEST_SKIP() << "built without TULA_DEBUG_CHECKS";
    // In this style the child process starts the test program anew and runs this test from its
    // beginning, set-up included.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MisuseCase& misuse = GetParam();
    // The misuse runs in the child process, so the tree here is untouched. Anchored at both ends,
    // the pattern allows one line of error output and nothing more.
    EXPECT_DEATH(misuse.misuse(tree()), std::string("^engine misuse: ") + misuse.message + "\n$");
}

// The player's build: no handler, the call does nothing.
TEST_P(MisuseCases, IsRefusedWithoutChecks) {
    const MisuseCase& misuse = GetParam();
    // The handler is shared by the whole program, so the old one is kept and put back at the end.
    MisuseHandler previous = setMisuseHandler(nullptr);
    std::string before = describe();
    misuse.misuse(tree());
    // A frame runs before the comparison, so a change that waits for the next frame would show
    // too.
    frames(1);
    EXPECT_EQ(describe(), before);
    // The stranger is in no tree and so not in the description; it is checked by itself.
    EXPECT_EQ(stranger->getChildrenCount(), 0u);
    EXPECT_EQ(stranger->getParent(), nullptr);
    setMisuseHandler(previous);
}

// Uses the case name instead of an index, as in
// Engine/MisuseCases.IsRefusedWithoutChecks/NullChild.
INSTANTIATE_TEST_SUITE_P(Engine, MisuseCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DebugCheck, AHandlerHearsEachMisuseOnceAndTheCheckSaysWhetherItHeld) {
    // Static, so the handler can reach it without a capture; it outlives the test and is therefore
    // cleared first.
    static std::string heard;
    heard.clear();
    MisuseHandler previous = setMisuseHandler([](const char* message) { heard += std::string(message) + ";"; });
    EXPECT_TRUE(checkUsage(true, "fine"));
    EXPECT_FALSE(checkUsage(false, "first"));
    EXPECT_FALSE(checkUsage(false, "second"));
    EXPECT_EQ(heard, "first;second;");
    setMisuseHandler(previous);
    // Setting a handler returns the one it replaces, here the one put back a line earlier.
    EXPECT_EQ(setMisuseHandler(previous), previous);
}

}  // namespace
