// Keys that change which attachment a slot shows; always stepped.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine {

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slotIndex) : _slotIndex(slotIndex) {}

    // An empty key empties the slot. Keys come in time order.
    void addFrame(float time, const std::string& key);
    int getFrameCount() const { return static_cast<int>(_times.size()); }
    int getSlotIndex() const { return _slotIndex; }

    float getDuration() const override { return _times.empty() ? 0 : _times.back(); }
    // Alpha does not blend attachments: the key's attachment is shown. A slot already showing an
    // attachment of that key keeps it, so a part taken from another skin stays.
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    uint64_t getPropertyId() const override { return propertyId(TimelineProperty::ATTACHMENT, _slotIndex); }

private:
    int _slotIndex;
    std::vector<float> _times;
    std::vector<std::string> _keys;
};

}  // namespace engine
