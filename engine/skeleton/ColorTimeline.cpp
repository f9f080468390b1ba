/*
 * Samples keyed colour values and blends them into the current colour of one slot. Unlike bone
 * keys, the values are absolute and not offsets from a setup value.
 */
#include "engine/skeleton/ColorTimeline.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

void blend(float& value, float target, float alpha) {
    // Bezier control values can carry a curve beyond its keys, so the target is limited before
    // blending.
    target = std::clamp(target, 0.0f, 1.0f);
    value = alpha >= 1 ? target : value + (target - value) * alpha;
}

}  // namespace

ColorTimeline::ColorTimeline(int slotIndex, ColorChannels channels)
    : _slotIndex(slotIndex), _channels(channels), _frames(channelsOf(channels)) {}

int ColorTimeline::channelsOf(ColorChannels channels) {
    switch (channels) {
        case ColorChannels::RGBA:
            return 4;
        case ColorChannels::RGB:
            return 3;
        default:
            return 1;
    }
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    if (_frames.getFrameCount() == 0 || time < _frames.getFirstTime()) {
        return;
    }
    Color4F& color = skeleton.getSlots()[_slotIndex].color;
    float v[4];
    _frames.sample(time, v);
    // An alpha-only key has a single channel, so its value sits in v[0], not v[3].
    if (_channels == ColorChannels::ALPHA) {
        blend(color.a, v[0], alpha);
        return;
    }
    blend(color.r, v[0], alpha);
    blend(color.g, v[1], alpha);
    blend(color.b, v[2], alpha);
    if (_channels == ColorChannels::RGBA) {
        blend(color.a, v[3], alpha);
    }
}

}  // namespace engine
