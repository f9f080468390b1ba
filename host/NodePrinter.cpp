/*
 * Formats nodes, trees, houses and settings as text lines that start with "> " for the scenario's
 * output. The functions return the text and leave the writing to the caller. Positions come from
 * anchorInWorld and picture names from imageNameOf, so single nodes and trees report them alike,
 * and the names can be used in "~" paths.
 */
#include "host/NodePrinter.h"

#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "host/NodePath.h"

namespace host {

namespace {

std::string num(double value) { return engine::Trace::number(value); }

// Adds the node's line and then its children's, indented two spaces a level, so depth 3 starts
// with six spaces. Parents come before their children.
void appendTreeLines(engine::Node* node, int depth, std::vector<std::string>& lines) {
    WorldPoint p = anchorInWorld(node);
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += node->getKindName();
    line += " name=" + node->getName();
    line += " tag=" + std::to_string(node->getTag());
    line += " image=" + imageNameOf(node);
    line += std::string(" visible=") + (node->isVisible() ? "1" : "0");
    line += " x=" + num(p.x) + " y=" + num(p.y);
    lines.push_back(line);
    // Puts the lines in the order that "[N]" segments count in.
    node->sortAllChildren();
    for (engine::Node* child : node->getChildren()) {
        appendTreeLines(child, depth + 1, lines);
    }
}

}  // namespace

WorldPoint anchorInWorld(const engine::Node* node) {
    // The conversion takes a point relative to the anchor, so zero gives the anchor itself and not
    // the node's lower left corner.
    engine::Vec2 p = node->convertToWorldSpaceAR(engine::Vec2::ZERO);
    return {p.x, p.y};
}

std::string printNode(const std::string& path, engine::Node* node) {
    if (!node) {
        return "> node " + path + " none";
    }
    WorldPoint p = anchorInWorld(node);
    // Width and height are measured in the world, so they include scaling, while sx and sy below
    // are the node's own factors.
    engine::Rect box = node->getWorldBoundingBox();
    std::string line = "> node " + path;
    line += std::string(" visible=") + (node->isVisible() ? "1" : "0");
    line += " x=" + num(p.x) + " y=" + num(p.y);
    line += " w=" + num(box.size.width) + " h=" + num(box.size.height);
    line += " opacity=" + std::to_string(node->getOpacity());
    line += " rotation=" + num(node->getRotation());
    line += " sx=" + num(node->getScaleX()) + " sy=" + num(node->getScaleY());
    line += " image=" + imageNameOf(node);
    line += " actions=" + std::to_string(node->getNumberOfRunningActions());
    return line;
}

std::vector<std::string> printTree(const std::string& path, engine::Node* node) {
    if (!node) {
        return {"> node " + path + " none"};
    }
    // Only this opening line carries the mark; the root's line follows it without indent.
    std::vector<std::string> lines{"> "};
    appendTreeLines(node, 0, lines);
    return lines;
}

std::string printHouse(int house) { return "> house " + std::to_string(house); }

// A null value stands for a setting that is absent and prints "none". An empty one prints nothing
// after the key's space.
std::string printSetting(const std::string& key, const std::string* value) {
    return "> setting " + key + " " + (value ? *value : std::string("none"));
}

}  // namespace host
