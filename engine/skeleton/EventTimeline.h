// Keys that fire named events at their times.
#pragma once

#include <vector>

#include "engine/skeleton/EventData.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class EventTimeline : public Timeline {
public:
    // Events come in time order.
    void addEvent(const SkeletonEvent& event);
    const std::vector<SkeletonEvent>& getEvents() const { return _events; }

    float getDuration() const override { return _events.empty() ? 0 : _events.back().time; }
    void apply(Skeleton&, float, float) const override {}
    uint64_t getPropertyId() const override { return propertyId(TimelineProperty::EVENT, 0); }
    // Appends the events after `from` up to and including `to`; with from < 0 an event at 0 counts.
    void collect(float from, float to, std::vector<SkeletonEvent>& out) const;

private:
    std::vector<SkeletonEvent> _events;
};

}  // namespace engine
