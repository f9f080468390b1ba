// One animated property of an animation, sampled at a time and applied to a skeleton.
#pragma once

#include <cstdint>

namespace engine {

class Skeleton;

// What a timeline animates, so a cross-fade can tell which properties two animations share.
enum class TimelineProperty : uint32_t { ROTATE, TRANSLATE, SCALE, SHEAR, ATTACHMENT, COLOR, EVENT };

class Timeline {
public:
    virtual ~Timeline() = default;
    // The time of the last key.
    virtual float getDuration() const = 0;
    // Poses the skeleton at time. Alpha 1 sets the animated value; less moves the current
    // value that fraction of the way towards it. Before the first key nothing changes.
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
    // The property and the bone or slot index, packed into one number.
    virtual uint64_t getPropertyId() const = 0;

    static uint64_t propertyId(TimelineProperty property, int index) {
        return (static_cast<uint64_t>(property) << 32) | static_cast<uint32_t>(index);
    }
};

}  // namespace engine
