/*
 * Blends keyed vertex offsets into a slot's deform array. Each curve value is the key's own index,
 * so a sampled value minus the frame number is the fraction of the way to the next key. The
 * attachment is held by pointer and must outlive the timeline.
 */
#include "engine/skeleton/DeformTimeline.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/VertexAttachment.h"

namespace engine {

DeformTimeline::DeformTimeline(int slotIndex, const VertexAttachment& attachment)
    : _slotIndex(slotIndex), _attachment(&attachment) {}

void DeformTimeline::addFrame(float time, std::vector<float> offsets) {
    float index = static_cast<float>(_offsets.size());
    _curve.addFrame(time, &index);
    _offsets.push_back(std::move(offsets));
}

void DeformTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Slot& slot = skeleton.getSlots()[_slotIndex];
    const Attachment* shown = slot.getAttachment();
    bool follows = shown &&
                   (shown->getType() == AttachmentType::MESH || shown->getType() == AttachmentType::BOUNDING_BOX) &&
                   static_cast<const VertexAttachment*>(shown)->getDeformSource() == _attachment;
    int frame = _curve.findFrame(time);
    if (!follows || frame < 0) {
        return;
    }
    const std::vector<float>& from = _offsets[frame];
    const std::vector<float>& to = frame + 1 < static_cast<int>(_offsets.size()) ? _offsets[frame + 1] : from;
    float position = 0;
    _curve.sample(time, &position);
    // A sample of 2.25 in frame 2 gives 0.25.
    float fraction = position - static_cast<float>(frame);
    // Added entries start at zero, so a partial blend grows from no offset. Both keys are read
    // over this length.
    slot.deform.resize(from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) {
        float target = from[i] + (to[i] - from[i]) * fraction;
        slot.deform[i] = alpha >= 1 ? target : slot.deform[i] + (target - slot.deform[i]) * alpha;
    }
}

}  // namespace engine
