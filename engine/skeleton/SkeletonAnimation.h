// A named set of timelines; its duration is the time of its last key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/EventTimeline.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class Skeleton;

class SkeletonAnimation {
public:
    explicit SkeletonAnimation(const std::string& name) : _name(name) {}
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    // Takes ownership; the duration grows to the timeline's last key.
    void addTimeline(std::unique_ptr<Timeline> timeline);
    // Keys of parts this runtime does not play still count for the duration.
    void extendDuration(float duration) { _duration = duration > _duration ? duration : _duration; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return _timelines; }
    const EventTimeline* getEventTimeline() const { return _events; }
    bool hasProperty(uint64_t propertyId) const;

    // The time inside the animation for a time since it started: wrapped when looping,
    // held at the end otherwise.
    float localTime(float elapsed, bool loop) const;
    // Poses the skeleton at the time since the animation started.
    void apply(Skeleton& skeleton, float elapsed, bool loop, float alpha) const;
    // Poses as the animation fading out while `next` fades in by mix (0..1): the properties
    // next also animates are set fully (next blends over them), the others fade back towards
    // the setup pose; attachments are left to next.
    void applyFadingOut(Skeleton& skeleton, float elapsed, bool loop, const SkeletonAnimation& next, float mix) const;

private:
    std::string _name;
    float _duration = 0;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<uint64_t> _properties;  // sorted
    const EventTimeline* _events = nullptr;
};

}  // namespace engine
