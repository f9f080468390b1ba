/*
 * Reports the particle systems at or under a node, one text line each. printParticles answers with
 * a single line when the node is itself a system, and does not look below it; otherwise
 * appendSystemsBelow walks the subtree.
 */
#include "host/ParticlePrinter.h"

#include "engine/base/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "host/NodePrinter.h"

namespace host {

namespace {

std::string num(double value) { return engine::Trace::number(value); }

std::string particlesLine(const std::string& path, const engine::ParticleSystem& system) {
    WorldPoint p = anchorInWorld(&system);
    return "> particles " + path + " file=" + system.getFileName() +
           " live=" + std::to_string(system.getParticleCount()) + " active=" + (system.isActive() ? "1" : "0") +
           " x=" + num(p.x) + " y=" + num(p.y);
}

// Every particle system below the node, depth first in child order.
void appendSystemsBelow(const std::string& path, engine::Node* node, std::vector<std::string>& lines) {
    // Sorted before the loop, so the lines come out in the children's sorted order.
    node->sortAllChildren();
    for (engine::Node* child : node->getChildren()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
            lines.push_back(particlesLine(path, *system));
        }
        // Goes on below a particle system too; each line carries the path that was asked for, not
        // the child's own.
        appendSystemsBelow(path, child, lines);
    }
}

}  // namespace

std::vector<std::string> printParticles(const std::string& path, engine::Node* node) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(node)) {
        return {particlesLine(path, *system)};
    }
    std::vector<std::string> lines;
    if (node) {
        appendSystemsBelow(path, node, lines);
    }
    // A null node and a subtree without systems both end here.
    if (lines.empty()) {
        lines.push_back("> particles " + path + " none");
    }
    return lines;
}

}  // namespace host
