/*
 * Parses the scenario language's node paths into segments and finds the first node that fits them.
 * parse checks the text and builds the segment list; resolve picks the starting node, and match
 * and matchAnyDepth call each other down the tree, one segment at a time, going back to try other
 * branches when one fails. Children are sorted before they are looked at, so indexes and the
 * choice among equal matches follow the engine's child order. Looking up a path may therefore
 * reorder a node's child list.
 */
#include "host/NodePath.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "host/TextNumbers.h"

namespace host {

namespace {

using Segment = NodePath::Segment;

// The first character picks the kind: "#12" is tag 12, "[0]" is child 0, "~pic.png" is a picture
// and "**" is any depth. Anything else is a name, so a name that starts with one of these marks
// can't be written as such.
std::optional<Segment> parseSegment(const std::string& s, std::string* error) {
    if (s.empty()) {
        *error = "empty path segment";
        return std::nullopt;
    }
    if (s == "**") {
        return Segment{Segment::Kind::ANY_DEPTH, s, 0};
    }
    if (s[0] == '#') {
        auto tag = parseInteger(s.substr(1));
        if (!tag) {
            *error = "\"" + s + "\" is not a tag (#N)";
            return std::nullopt;
        }
        return Segment{Segment::Kind::TAG, s, *tag};
    }
    if (s[0] == '[') {
        // The closing bracket is checked first. A lone "[" fails here because its last character
        // is the opening bracket itself.
        auto index = s.back() == ']' ? parseInteger(s.substr(1, s.size() - 2)) : std::nullopt;
        if (!index || *index < 0) {
            *error = "\"" + s + "\" is not a child index ([N])";
            return std::nullopt;
        }
        return Segment{Segment::Kind::INDEX, s, *index};
    }
    if (s[0] == '~') {
        if (s.size() == 1) {
            *error = "\"~\" needs a picture name";
            return std::nullopt;
        }
        // The text is stored without the "~", ready to compare with imageNameOf.
        return Segment{Segment::Kind::IMAGE, s.substr(1), 0};
    }
    return Segment{Segment::Kind::NAME, s, 0};
}

// Index of node among its parent's children, in child order; -1 for a root.
long long indexInParent(engine::Node* node) {
    engine::Node* parent = node->getParent();
    if (!parent) {
        return -1;
    }
    // Sorted as in sortedChildren, so that "[N]" means the same child after "**" as it does
    // elsewhere.
    parent->sortAllChildren();
    const auto& siblings = parent->getChildren();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == node) {
            return static_cast<long long>(i);
        }
    }
    return -1;
}

// Tests one node against one segment. INDEX gets here only after "**", since match goes straight
// to the numbered child, and parse's merging of repeated "**" keeps ANY_DEPTH from being tested.
bool segmentMatches(engine::Node* node, const Segment& seg) {
    switch (seg.kind) {
        case Segment::Kind::NAME:
            return node->getName() == seg.text;
        case Segment::Kind::TAG:
            return node->getTag() == seg.number;
        case Segment::Kind::INDEX:
            return indexInParent(node) == seg.number;
        case Segment::Kind::IMAGE:
            return imageNameOf(node) == seg.text;
        case Segment::Kind::ANY_DEPTH:
            return true;
    }
    return false;
}

// Hands back a reference, not a copy, so children must not be added or removed while a caller
// walks the list.
const std::vector<engine::Node*>& sortedChildren(engine::Node* node) {
    node->sortAllChildren();
    return node->getChildren();
}

}  // namespace

std::optional<NodePath> NodePath::parse(const std::string& text, std::string* error) {
    std::string ignored;
    if (!error) {
        error = &ignored;
    }
    if (text.empty() || text[0] != '@') {
        *error = "a node path starts with '@'";
        return std::nullopt;
    }
    NodePath path;
    path._text = text;
    // The comparison copes with a text shorter than two characters, so a lone "@" is simply not a
    // scene path.
    path._fromScene = text.compare(0, 2, "@@") == 0;
    std::string rest = text.substr(path._fromScene ? 2 : 1);
    // The slash after the start mark is optional: "@/a" and "@a" give the same segments. "@/"
    // alone is refused.
    if (!rest.empty() && rest[0] == '/') {
        rest.erase(0, 1);
        if (rest.empty()) {
            *error = "the path ends with '/'";
            return std::nullopt;
        }
    }
    // A bare "@" or "@@" has no segments and resolves to the starting node itself.
    if (rest.empty()) {
        return path;
    }
    size_t start = 0;
    while (true) {
        size_t slash = rest.find('/', start);
        std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto seg = parseSegment(part, error);
        if (!seg) {
            return std::nullopt;
        }
        bool repeatedAnyDepth = seg->kind == Segment::Kind::ANY_DEPTH && !path._segments.empty() &&
                                path._segments.back().kind == Segment::Kind::ANY_DEPTH;
        if (!repeatedAnyDepth) {
            path._segments.push_back(*seg);
        }
        // Without a further slash this was the last segment. A path such as "@a/" goes round once
        // more and fails on its empty segment.
        if (slash == std::string::npos) {
            return path;
        }
        start = slash + 1;
    }
}

engine::Node* NodePath::resolve(engine::Node* sceneHost, engine::Node* runningScene) const {
    return resolveFrom(_fromScene ? runningScene : sceneHost);
}

engine::Node* NodePath::resolveFrom(engine::Node* root) const { return root ? match(root, 0) : nullptr; }

// The node has already matched all segments before index, and its children are tried against the
// one at index. Running out of segments means this node is the answer.
engine::Node* NodePath::match(engine::Node* node, size_t index) const {
    if (index == _segments.size()) {
        return node;
    }
    const Segment& seg = _segments[index];
    if (seg.kind == Segment::Kind::ANY_DEPTH) {
        return matchAnyDepth(node, index + 1);
    }
    if (seg.kind == Segment::Kind::INDEX) {
        const auto& children = sortedChildren(node);
        // An index past the end is no match. Negative ones were refused by parseSegment, so the
        // cast below is sound.
        if (seg.number >= static_cast<long long>(children.size())) {
            return nullptr;
        }
        return match(children[static_cast<size_t>(seg.number)], index + 1);
    }
    for (engine::Node* child : sortedChildren(node)) {
        if (segmentMatches(child, seg)) {
            // A child that fits may still lack the rest of the path. With two children named "a"
            // of which only the second holds "b", "@a/b" passes over the first and finds the
            // second.
            if (engine::Node* found = match(child, index + 1)) {
                return found;
            }
        }
    }
    return nullptr;
}

// "**" then segment index: the first descendant in depth-first order that matches the rest.
engine::Node* NodePath::matchAnyDepth(engine::Node* node, size_t index) const {
    if (index == _segments.size()) {
        return node;
    }
    for (engine::Node* child : sortedChildren(node)) {
        if (segmentMatches(child, _segments[index])) {
            if (engine::Node* found = match(child, index + 1)) {
                return found;
            }
        }
        // The child itself was tried first, so "**" may also span no level at all. Now the same
        // segment is looked for deeper, before the next sibling gets its turn.
        if (engine::Node* found = matchAnyDepth(child, index)) {
            return found;
        }
    }
    return nullptr;
}

// The sprite's own image name wins over its texture's name. A null node fails the cast and gives
// an empty name, as do nodes that are not sprites; a "~" segment can't match these, since parse
// demands a name after it.
std::string imageNameOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite) {
        return "";
    }
    if (!sprite->getImageName().empty()) {
        return sprite->getImageName();
    }
    return sprite->getTexture() ? sprite->getTexture()->getName() : "";
}

}  // namespace host
