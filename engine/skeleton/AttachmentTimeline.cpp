/*
 * Switches a slot between attachments at keyed times. addFrame keeps the times ascending, which
 * the binary search in apply depends on.
 */
#include "engine/skeleton/AttachmentTimeline.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {

void AttachmentTimeline::addFrame(float time, const std::string& key) {
    if (!_times.empty()) {
        time = std::max(time, _times.back());
    }
    _times.push_back(time);
    _keys.push_back(key);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float) const {
    auto it = std::upper_bound(_times.begin(), _times.end(), time);
    // Before the first key the slot keeps what it shows.
    if (it == _times.begin()) {
        return;
    }
    // With keys at 0, 1 and 1, time 1 picks index 2: the later of equal keys wins.
    const std::string& key = _keys[static_cast<size_t>(it - _times.begin()) - 1];
    Slot& slot = skeleton.getSlots()[_slotIndex];
    if (key.empty()) {
        slot.setAttachment(nullptr);
        return;
    }
    if (slot.getAttachment() && slot.getAttachment()->getKey() == key) {
        return;
    }
    slot.setAttachment(skeleton.getAttachment(_slotIndex, key));
}

}  // namespace engine
