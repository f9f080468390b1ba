/*
 * Builds a node tree from a layout file or its text. The text is parsed into LayoutObjects first,
 * then buildNode walks them from the root down: the kind's factory makes the node, the common
 * fields are set on it, and its children are built and added. Problems inside the tree travel up
 * as exceptions and become an error text in createNodeFromText. createNode turns a failure into an
 * empty node of design size.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/layout/BuiltInNodeKinds.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutFields.h"
#include "engine/layout/NodeKindRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
Node* emptyDesignNode() {
    Node* node = Node::create();
    node->setContentSize(kDesignSize);
    return node;
}

// A kind nobody registered becomes a plain node.
Node* makeKind(const std::string& kind, const LayoutFields& fields) {
    // A factory that returns null is treated like an unknown kind.
    const NodeKindRegistry::Factory* factory = NodeKindRegistry::find(kind);
    Node* node = factory ? (*factory)(fields) : nullptr;
    if (!node) {
        log("layout: node kind \"%s\" is not available, a plain node stands in", kind.c_str());
        node = Node::create();
    }
    return node;
}

uint8_t opacityOf(const LayoutFields& fields, uint8_t fallback) {
    float opacity = fields.number("opacity", fallback);
    // Checked before rounding, so the result fits a byte: 127.5 becomes 128, while 255.3 throws.
    if (opacity < 0 || opacity > 255)
        throw LayoutError("field \"opacity\" must be from 0 to 255");
    return static_cast<uint8_t>(std::lround(opacity));
}

// Fields every kind shares, applied after the kind's factory made the node.
void applyCommonFields(Node* node, const LayoutFields& fields) {
    // Each fallback is the node's current value, so a field left out keeps what the factory set.
    node->setName(fields.text("name", node->getName()));
    node->setTag(fields.integer("tag", node->getTag()));
    node->setLocalZOrder(fields.integer("z", node->getLocalZOrder()));
    node->setPosition(fields.pair("position", node->getPosition()));
    node->setAnchorPoint(fields.pair("anchor", node->getAnchorPoint()));
    // Pictures give sprites their size; other kinds take the layout's.
    if (fields.has("size") && !fields.has("picture"))
        node->setContentSize(fields.size("size"));
    float scale = fields.number("scale", 1);
    // The single-axis fields override the common one: scale 2 with scaleX 3 gives 3 across and 2
    // up.
    node->setScale(fields.number("scaleX", scale), fields.number("scaleY", scale));
    node->setRotation(fields.number("rotation", node->getRotation()));
    node->setVisible(fields.flag("visible", node->isVisible()));
    node->setOpacity(opacityOf(fields, node->getOpacity()));
    node->setColor(fields.colour("colour", node->getColor()));
    node->setUserDataInt(fields.integer("userInt", node->getUserDataInt()));
    node->setUserDataFloat(fields.number("userFloat", node->getUserDataFloat()));
    node->setUserDataString(fields.text("userText", node->getUserDataString()));
}

Node* buildNode(const LayoutObject& object, bool isRoot) {
    LayoutFields fields(object);
    // A node without a kind field is a plain node.
    Node* node = makeKind(fields.text("kind", "node"), fields);
    if (isRoot) {
        // The editor's root: anchor at the bottom-left, design size, unless the file says otherwise.
        node->setAnchorPoint(Vec2(0, 0));
        node->setContentSize(kDesignSize);
    }
    // Must follow the root defaults, or they would overwrite the anchor and size given in the
    // file.
    applyCommonFields(node, fields);
    // Children are added in file order, each already complete with its own subtree. The recursion
    // is bounded because the parser refused anything deeper than kMaxDepth.
    for (const LayoutObject& child : object.children)
        node->addChild(buildNode(child, false));
    return node;
}
}  // namespace

Node* LayoutReader::createNodeFromText(const std::string& text, std::string& error) {
    LayoutObject document;
    if (!LayoutDocument::parse(text, kMaxDepth, document, error))
        return nullptr;
    // Catches a LayoutError from any depth of the tree, so one bad field rejects the whole layout.
    try {
        return buildNode(document, true);
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

Node* LayoutReader::createNode(const std::string& fileName) {
    std::string text;
    if (!FileUtils::getInstance().readText(fileName, text)) {
        traceMissing(fileName);
        return emptyDesignNode();
    }
    std::string error;
    Node* root = createNodeFromText(text, error);
    if (!root) {
        std::fprintf(stderr, "tulagala: layout %s is broken: %s\n", fileName.c_str(), error.c_str());
        traceMissing(fileName);
        return emptyDesignNode();
    }
    return root;
}

}  // namespace engine
