// Keys that reorder the slots for drawing; always stepped.
#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine {

class DrawOrderTimeline : public Timeline {
public:
    // An empty order restores the setup order. Keys come in time order.
    void addFrame(float time, std::vector<int> slotIndices);
    int getFrameCount() const { return static_cast<int>(_times.size()); }

    float getDuration() const override { return _times.empty() ? 0 : _times.back(); }
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    uint64_t getPropertyId() const override { return propertyId(TimelineProperty::DRAW_ORDER, 0); }

    // The order a key's offsets give: each listed slot moves to its setup index plus its offset,
    // the others keep their setup order in the places left. Empty when the offsets do not fit.
    static std::vector<int> orderFromOffsets(int slotCount, const std::vector<std::pair<int, int>>& offsets);

private:
    std::vector<float> _times;
    std::vector<std::vector<int>> _orders;
};

}  // namespace engine
