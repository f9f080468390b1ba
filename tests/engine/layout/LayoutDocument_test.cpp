/*
 * Parses layout text into a tree of LayoutObject nodes and reads the values back through
 * LayoutFields. Parsing judges the shape of the node tree: the root must be an object and children
 * an array of objects. Values of an unsuitable type pass the parser and raise a LayoutError when
 * they are read as something they are not. The number given to parse limits how deep nodes may
 * nest.
 */
#include "engine/layout/LayoutDocument.h"

#include <gtest/gtest.h>

#include "engine/layout/LayoutFields.h"

using namespace engine;

TEST(LayoutDocument, KeepsFieldsChildrenAndTheLastOfARepeatedKey) {
    LayoutObject root;
    std::string error;
    ASSERT_TRUE(LayoutDocument::parse(R"({"name": "a", "tag": 1, "name": "b", "children": [
        {"position": [1, 2], "colour": [1, 2, 3], "picture": null},
        {"children": null, "visible": false}]})",
                                      128, root, error))
        << error;
    LayoutFields fields(root);
    EXPECT_EQ(fields.text("name"), "b");
    EXPECT_EQ(fields.integer("tag"), 1);
    ASSERT_EQ(root.children.size(), 2u);
    LayoutFields first(root.children[0]);
    EXPECT_EQ(first.pair("position"), Vec2(1, 2));
    EXPECT_EQ(first.colour("colour"), Color3B(1, 2, 3));
    EXPECT_FALSE(first.has("picture"));  // null stands for left out
    // The fallback is true, so false can only have come from the text.
    EXPECT_FALSE(LayoutFields(root.children[1]).flag("visible", true));
    // A null children entry counts as no children, not as a wrong type.
    EXPECT_TRUE(root.children[1].children.empty());
}

TEST(LayoutDocument, ValuesALayoutHasNoUseForAreKeptAsWrongTypes) {
    LayoutObject root;
    std::string error;
    // Parsing must succeed here. A field no reader asks for, such as extra, does no harm, and one
    // with a bad value fails at the read.
    ASSERT_TRUE(LayoutDocument::parse(
        R"({"extra": {"deep": [1, {"x": [2]}]}, "position": [1, [2]], "anchor": [1, "2"], "size": [1, 2, 3]})", 128,
        root, error))
        << error;
    LayoutFields fields(root);
    EXPECT_TRUE(fields.has("extra"));
    EXPECT_THROW(fields.text("extra"), LayoutError);
    // Pairs need exactly two plain numbers: a nested array, a quoted number and a third item are
    // each refused.
    EXPECT_THROW(fields.pair("position"), LayoutError);
    EXPECT_THROW(fields.pair("anchor"), LayoutError);
    EXPECT_THROW(fields.size("size"), LayoutError);
    EXPECT_TRUE(root.children.empty());
}

TEST(LayoutDocument, RefusesWhatIsNoNodeTree) {
    // Covers empty text, roots that are no object, children of the wrong shape, and a second
    // object after the end of the first.
    const char* cases[] = {"",
                           "3",
                           "[{}]",
                           R"({"children": 3})",
                           R"({"children": {"kind": "node"}})",
                           R"({"children": [[]]})",
                           R"({"children": ["x"]})",
                           R"({"a": 1} {"b": 2})"};
    for (const char* text : cases) {
        LayoutObject root;
        std::string error;
        EXPECT_FALSE(LayoutDocument::parse(text, 128, root, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // A refused text leaves nothing half-built in the result.
        EXPECT_TRUE(root.fields.empty() && root.children.empty()) << text;
    }
}

TEST(LayoutDocument, DepthCountsNodeLevelsOnly) {
    // Wraps an innermost empty object in the given number of children arrays: one level gives
    // {"children": [{}]}.
    auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += R"({"children": [)";
        text += "{}";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        return text;
    };
    LayoutObject root;
    std::string error;
    // Three levels hold four objects counting the root, so a limit of 3 allows three steps below
    // the root and refuses the fourth.
    EXPECT_TRUE(LayoutDocument::parse(nested(3), 3, root, error)) << error;
    EXPECT_FALSE(LayoutDocument::parse(nested(4), 3, root, error));
    // Arrays inside an ordinary value do not count as levels, so 5000 of them pass under a limit
    // of 3.
    std::string deepValue = R"({"x": )" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_TRUE(LayoutDocument::parse(deepValue, 3, root, error)) << error;
}
