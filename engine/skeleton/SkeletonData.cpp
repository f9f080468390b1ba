/*
 * Finds parts of the skeleton data by exact name with linear searches, so the first match wins
 * when names repeat. Keeping the result is cheaper than searching every frame.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

int SkeletonData::findBoneIndex(const std::string& name) const {
    for (const BoneData& bone : _bones) {
        if (bone.name == name) {
            // Returns the stored index, not the loop position. Skeleton uses it to index its own
            // bones, so the two must agree.
            return bone.index;
        }
    }
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (const SlotData& slot : _slots) {
        if (slot.name == name) {
            return slot.index;
        }
    }
    return -1;
}

// The data keeps ownership; the pointer is valid only while the data holds the skin.
Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : _skins) {
        if (skin->getName() == name) {
            return skin.get();
        }
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& event : _events) {
        if (event->name == name) {
            return event.get();
        }
    }
    return nullptr;
}

const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : _animations) {
        if (animation->getName() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

}  // namespace engine
