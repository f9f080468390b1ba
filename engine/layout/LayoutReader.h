// Builds node trees from ".csb" layout files, the engine's own JSON editor-layout format.
#pragma once

#include <string>

namespace engine {

class Node;

class LayoutReader {
public:
    // The tree of a layout file, found like every asset; autoreleased. A missing or broken file
    // traces one "missing NAME" line and gives an empty node of the design size, so callers always
    // get a node back.
    static Node* createNode(const std::string& fileName);

    // Builds from layout text. On failure returns null and says why in `error`.
    static Node* createNodeFromText(const std::string& text, std::string& error);

    // Children nested deeper than this make the layout broken.
    static constexpr int kMaxDepth = 128;
};

}  // namespace engine
