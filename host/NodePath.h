// Node paths of the scenario language: "@a/#12/[0]/~pic.png/**/b", resolved against a node tree.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace host {

class NodePath {
public:
    struct Segment {
        enum class Kind { NAME, TAG, INDEX, IMAGE, ANY_DEPTH };
        Kind kind;
        std::string text;
        long long number = 0;
    };

    // Parses a path that starts with '@'; on failure returns nothing and says why in error.
    static std::optional<NodePath> parse(const std::string& text, std::string* error);

    // Finds the node: from the scene host, or from the running scene for "@@" paths.
    engine::Node* resolve(engine::Node* sceneHost, engine::Node* runningScene) const;
    // Finds the node below root, ignoring where the path starts.
    engine::Node* resolveFrom(engine::Node* root) const;

    const std::string& text() const { return _text; }
    bool startsAtScene() const { return _fromScene; }
    const std::vector<Segment>& segments() const { return _segments; }

private:
    engine::Node* match(engine::Node* node, size_t index) const;
    engine::Node* matchAnyDepth(engine::Node* node, size_t index) const;

    std::string _text;
    bool _fromScene = false;
    std::vector<Segment> _segments;
};

// The picture a node shows (a sprite's frame or texture name), empty for other nodes.
std::string imageNameOf(const engine::Node* node);

}  // namespace host
