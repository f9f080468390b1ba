/*
 * Stores event keys so their times never run backwards, and copies out those a time step has
 * crossed.
 */
#include "engine/skeleton/EventTimeline.h"

#include <algorithm>

namespace engine {

void EventTimeline::addEvent(const SkeletonEvent& event) {
    SkeletonEvent added = event;
    if (!_events.empty()) {
        // A key at 1.0 added after one at 1.5 is stored at 1.5, so the last key still gives the
        // duration.
        added.time = std::max(added.time, _events.back().time);
    }
    _events.push_back(added);
}

void EventTimeline::collect(float from, float to, std::vector<SkeletonEvent>& out) const {
    for (const SkeletonEvent& event : _events) {
        if (event.time > from && event.time <= to) {
            out.push_back(event);
        }
    }
}

}  // namespace engine
