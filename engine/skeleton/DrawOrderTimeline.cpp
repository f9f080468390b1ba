/*
 * Replaces the skeleton's draw order at keyed times, without blending. orderFromOffsets turns slot
 * moves into a full slot list.
 */
#include "engine/skeleton/DrawOrderTimeline.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {

void DrawOrderTimeline::addFrame(float time, std::vector<int> slotIndices) {
    if (!_times.empty()) {
        time = std::max(time, _times.back());
    }
    _times.push_back(time);
    _orders.push_back(std::move(slotIndices));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float) const {
    auto it = std::upper_bound(_times.begin(), _times.end(), time);
    if (it == _times.begin()) {
        return;
    }
    skeleton.setDrawOrder(_orders[static_cast<size_t>(it - _times.begin()) - 1]);
}

std::vector<int> DrawOrderTimeline::orderFromOffsets(int slotCount, const std::vector<std::pair<int, int>>& offsets) {
    std::vector<int> order(static_cast<size_t>(slotCount), -1);
    std::vector<bool> moved(static_cast<size_t>(slotCount), false);
    for (const auto& [slot, offset] : offsets) {
        long place = static_cast<long>(slot) + offset;
        // An empty result means a slot or place was out of range, a slot was moved twice, or two
        // slots claimed one place.
        if (slot < 0 || slot >= slotCount || moved[slot] || place < 0 || place >= slotCount || order[place] >= 0) {
            return {};
        }
        order[place] = slot;
        moved[slot] = true;
    }
    // Unmoved slots fill the gaps in ascending order. With four slots and slot 0 moved by 2, the
    // order is 1, 2, 0, 3.
    int next = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (moved[slot]) {
            continue;
        }
        while (order[next] >= 0) {
            ++next;
        }
        order[next] = slot;
    }
    return order;
}

}  // namespace engine
