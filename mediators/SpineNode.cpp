/*
 * Wraps the skeleton node so that callers work with names and plain values: animations by track,
 * attachments by skin and slot, areas as rectangles. The queries and replacementParts read the
 * loaded skeleton, so init has to come first. A name that is not found gives an empty string, 0 or
 * false.
 */
#include "mediators/SpineNode.h"

#include <cmath>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

using namespace engine;

SpineNode* SpineNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return createAutoreleased<SpineNode>(skeletonFile, atlasFile, scale);
}

bool SpineNode::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    _skeletonFile = skeletonFile;
    return SkeletonNode::init(skeletonFile, atlasFile, scale);
}

// An empty listener clears the base listener; wrapping it would leave a callback that calls
// nothing valid. Otherwise the wrapper keeps its own copy and passes on the track index and
// animation name.
void SpineNode::setCompleteListener(CompleteListener listener) {
    if (!listener) {
        SkeletonNode::setCompleteListener(nullptr);
        return;
    }
    SkeletonNode::setCompleteListener([listener](TrackEntry* entry) {
        listener(entry->getTrackIndex(), entry->getAnimationName());
    });
}

std::string SpineNode::getCurrentAnimation(int track) const {
    TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimationName() : std::string();
}

// Looks only at the entry right after the current one; later ones in the queue are not reported.
std::string SpineNode::getQueuedAnimation(int track) const {
    TrackEntry* entry = getCurrent(track);
    return entry && entry->getNext() ? entry->getNext()->getAnimationName() : std::string();
}

float SpineNode::getAnimationDuration(const std::string& name) const {
    const SkeletonAnimation* animation = getSkeletonData().findAnimation(name);
    return animation ? animation->getDuration() : 0;
}

// Swaps the attachment of a single slot for one from the named skin, without making that skin the
// skeleton's current one. On false the slot keeps what it had.
bool SpineNode::replacementParts(const std::string& skinName, const std::string& slotName) {
    Skin* skin = getSkeletonData().findSkin(skinName);
    Slot* slot = findSlot(slotName);
    if (!skin || !slot) {
        return false;
    }
    const auto* attachments = skin->getAttachments(slot->getIndex());
    if (!attachments || attachments->empty()) {
        return false;
    }
    // The skin's attachment under the slot's current key, else its first one for the slot.
    auto shown = slot->getAttachment() ? attachments->find(slot->getAttachment()->getKey()) : attachments->end();
    // This covers both an empty slot and a key the skin does not have for this slot.
    if (shown == attachments->end()) {
        shown = attachments->begin();
    }
    // The slot is handed a plain pointer taken from the skin's entry, so that entry must stay in
    // place while the slot shows it.
    slot->setAttachment(shown->second.get());
    return true;
}

Rect SpineNode::getSkeletonBounds() const { return getSkeleton().getBounds(); }

// False means an unknown slot, an empty one, or an attachment that is neither region nor mesh;
// area is then left unchanged.
bool SpineNode::getSlotArea(const std::string& slotName, Rect& area) const {
    Slot* slot = getSkeleton().findSlot(slotName);
    if (!slot || !slot->getAttachment()) {
        return false;
    }
    const Bone& bone = slot->getBone();
    const AffineTransform toWorld = getNodeToWorldTransform();
    // The length of each axis after the transform is its scale, whatever the rotation: a quarter
    // turn at scale 2 has a = 0 and b = 2, which gives 2.
    const Vec2 worldScale(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    Attachment* attachment = slot->getAttachment();
    Vec2 centre;
    Size size;
    if (attachment->getType() == AttachmentType::REGION) {
        const auto* region = static_cast<RegionAttachment*>(attachment);
        centre = toWorld.apply(Vec2(region->x, region->y));
        size = Size(region->width * worldScale.x, region->height * worldScale.y);
    } else if (attachment->getType() == AttachmentType::MESH) {
        const auto* mesh = static_cast<MeshAttachment*>(attachment);
        centre = toWorld.apply(bone.getWorldPosition());
        size = Size(mesh->width, mesh->height);
    } else {
        return false;
    }
    // Turns centre and size into an origin corner: centre (100, 50) with size 40 by 20 starts at
    // (80, 40).
    area = Rect(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height);
    return true;
}
