/*
 * Turns a skeleton node's animation tracks and slots into answer lines for a script. Both entry
 * points downcast the node they are given; a null node fails the cast just as another kind of node
 * does, and gets the single "none" line. After that, one walks the tracks with their queues and
 * the other walks the draw order.
 */
#include "host/SkeletonPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/skeleton/SkeletonNode.h"

namespace host {

namespace {

std::string bit(bool value) { return value ? "1" : "0"; }

// Track times always show three decimals, as the trace's time stamps do.
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// With no skin set, the figure shows its default skin.
std::string skinName(const engine::Skeleton& skeleton) {
    if (const engine::Skin* skin = skeleton.getSkin()) {
        return skin->getName();
    }
    // The name "none" appears when the skeleton has no skin set and its data has no default one
    // either.
    const engine::Skin* fallback = skeleton.getData().getDefaultSkin();
    return fallback ? fallback->getName() : "none";
}

std::string trackLine(int track, const engine::TrackEntry& entry) {
    return "> track " + std::to_string(track) + " " + entry.getAnimationName() +
           " time=" + seconds(entry.getTrackTime()) + " loop=" + bit(entry.isLoop()) +
           " done=" + bit(entry.isComplete());
}

std::string queuedLine(int track, const engine::TrackEntry& entry) {
    return "> queued " + std::to_string(track) + " " + entry.getAnimationName() + " loop=" + bit(entry.isLoop());
}

// The playing entry comes first, then the chain of next entries in order until it ends: one
// playing with two queued gives three lines.
void appendTrack(int track, const engine::TrackEntry& current, std::vector<std::string>& lines) {
    lines.push_back(trackLine(track, current));
    for (const engine::TrackEntry* next = current.getNext(); next; next = next->getNext()) {
        lines.push_back(queuedLine(track, *next));
    }
}

// The slot's alpha as drawn: its own, the figure's tint and the node's displayed opacity.
int slotAlpha(const engine::Slot& slot, const engine::SkeletonNode& node) {
    // The product is reported on a scale of 0 to 255. Factors of 0.5, 1 and 255 give 127.5, which
    // lround takes to 128. The clamp keeps a tint above 1 from printing more than 255.
    float alpha = slot.color.a * node.getSkeleton().color.a * node.getDisplayedOpacity();
    return static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 255.0f)));
}

std::string slotLine(const engine::Slot& slot, const engine::SkeletonNode& node) {
    // A slot with no attachment still gets its line, alpha included, so the answer has one line
    // per slot.
    const engine::Attachment* attachment = slot.getAttachment();
    return "> slot " + slot.getName() + " attachment=" + (attachment ? attachment->getName() : "none") +
           " alpha=" + std::to_string(slotAlpha(slot, node));
}

}  // namespace

std::vector<std::string> printAnim(const std::string& path, engine::Node* node) {
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(node);
    if (!skeleton) {
        return {"> anim " + path + " none"};
    }
    std::vector<std::string> lines{"> anim " + path + " skin=" + skinName(skeleton->getSkeleton())};
    const engine::AnimationState& state = skeleton->getState();
    for (int track = 0; track < state.getTrackCount(); ++track) {
        // A track with nothing playing is skipped but keeps its number, so tracks 0 and 2 can be
        // listed without a 1. If every track is idle, the skin line stands alone.
        if (const engine::TrackEntry* current = state.getCurrent(track)) {
            appendTrack(track, *current, lines);
        }
    }
    return lines;
}

std::vector<std::string> printSlots(const std::string& path, engine::Node* node) {
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(node);
    // A pointer lets one test cover both a node that is not a skeleton and an empty draw order.
    const auto* drawOrder = skeleton ? &skeleton->getSkeleton().getDrawOrder() : nullptr;
    if (!drawOrder || drawOrder->empty()) {
        return {"> slots " + path + " none"};
    }
    std::vector<std::string> lines;
    for (const engine::Slot* slot : *drawOrder) {
        lines.push_back(slotLine(*slot, *skeleton));
    }
    return lines;
}

}  // namespace host
