// Keys that move the vertices of one mesh or bounding box of a slot, as offsets from its setup
// vertices.
#pragma once

#include <vector>

#include "engine/skeleton/CurveFrames.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class VertexAttachment;

class DeformTimeline : public Timeline {
public:
    DeformTimeline(int slotIndex, const VertexAttachment& attachment);

    // offsets holds the attachment's deform length; keys come in time order.
    void addFrame(float time, std::vector<float> offsets);
    // The curve between keys: its value runs from a key's index to the next one's, so a Bezier's
    // shape gives the fraction of the way.
    CurveFrames& getCurve() { return _curve; }
    int getSlotIndex() const { return _slotIndex; }

    float getDuration() const override { return _curve.getLastTime(); }
    // Acts only while the slot shows the attachment (or a linked mesh following it).
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    uint64_t getPropertyId() const override { return propertyId(TimelineProperty::DEFORM, _slotIndex); }

private:
    int _slotIndex;
    const VertexAttachment* _attachment;
    CurveFrames _curve{1};
    std::vector<std::vector<float>> _offsets;
};

}  // namespace engine
