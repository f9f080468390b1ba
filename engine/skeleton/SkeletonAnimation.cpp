/*
 * Plays a set of timelines on a skeleton. Adding a timeline updates the duration, the sorted
 * property list and the event shortcut; playing maps elapsed time into the duration and applies
 * the timelines in the order they were added. The property list lets a fade ask whether the next
 * animation drives the same thing.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SkeletonAnimation::addTimeline(std::unique_ptr<Timeline> timeline) {
    if (!timeline) {
        return;
    }
    _duration = std::max(_duration, timeline->getDuration());
    uint64_t property = timeline->getPropertyId();
    auto it = std::lower_bound(_properties.begin(), _properties.end(), property);
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
    // search in hasProperty needs.
    if (it == _properties.end() || *it != property) {
        _properties.insert(it, property);
    }
    if (auto* events = dynamic_cast<EventTimeline*>(timeline.get())) {
        // Points at the object owned by _timelines, which stays put when its unique_ptr moves. A
        // later event timeline replaces an earlier one here.
        _events = events;
    }
    _timelines.push_back(std::move(timeline));
}

bool SkeletonAnimation::hasProperty(uint64_t propertyId) const {
    return std::binary_search(_properties.begin(), _properties.end(), propertyId);
}

float SkeletonAnimation::localTime(float elapsed, bool loop) const {
    if (_duration <= 0) {
        return 0;
    }
    if (loop) {
        // With duration 2, elapsed 5 gives 1 and elapsed -0.5 gives 1.5, as fmod keeps the sign.
        // Exactly 2 wraps to 0.
        float wrapped = std::fmod(elapsed, _duration);
        return wrapped < 0 ? wrapped + _duration : wrapped;
    }
    return std::clamp(elapsed, 0.0f, _duration);
}

void SkeletonAnimation::apply(Skeleton& skeleton, float elapsed, bool loop, float alpha) const {
    float time = localTime(elapsed, loop);
    for (const auto& timeline : _timelines) {
        timeline->apply(skeleton, time, alpha);
    }
}

void SkeletonAnimation::applyFadingOut(Skeleton& skeleton, float elapsed, bool loop, const SkeletonAnimation& next,
                                       float mix) const {
    float time = localTime(elapsed, loop);
    for (const auto& timeline : _timelines) {
        uint64_t property = timeline->getPropertyId();
        // The upper 32 bits of the property id hold the kind.
        auto kind = static_cast<TimelineProperty>(property >> 32);
        if (kind == TimelineProperty::ATTACHMENT || kind == TimelineProperty::DRAW_ORDER) {
            continue;
        }
        // Bones and deforms start each pose from the setup pose, so a partial weight fades
        // towards it; slot colours hold what this animation gave them.
        bool fades = kind <= TimelineProperty::SHEAR || kind == TimelineProperty::DEFORM;
        // At mix 0.25 a bone property that next lacks gets weight 0.75, while a shared one gets 1.
        // The fading test depends on the enum order, with SHEAR as the last of the fading kinds at
        // its start.
        timeline->apply(skeleton, time, fades && !next.hasProperty(property) ? 1.0f - mix : 1.0f);
    }
}

}  // namespace engine
