// Keys for a slot's tint: all four channels, the colour only, or the alpha only.
#pragma once

#include "engine/skeleton/CurveFrames.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

enum class ColorChannels { RGBA, RGB, ALPHA };

class ColorTimeline : public Timeline {
public:
    ColorTimeline(int slotIndex, ColorChannels channels);

    static int channelsOf(ColorChannels channels);
    CurveFrames& getFrames() { return _frames; }
    const CurveFrames& getFrames() const { return _frames; }
    int getSlotIndex() const { return _slotIndex; }

    float getDuration() const override { return _frames.getLastTime(); }
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    uint64_t getPropertyId() const override { return propertyId(TimelineProperty::COLOR, _slotIndex); }

private:
    int _slotIndex;
    ColorChannels _channels;
    CurveFrames _frames;
};

}  // namespace engine
